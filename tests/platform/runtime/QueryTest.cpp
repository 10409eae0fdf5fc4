/*
 * Exercises how an object, known by a type name and a base, is asked for interfaces and which
 * implementation answers. The fixtures bind extensions to type names in two ways: a class that
 * derives from its interface, or one reached through an adapter. The tests then create objects of
 * such types and query them through handles, raw pointers and weak references. Type names and
 * their bases are shared by the whole program, so a test that defines a type late uses names of
 * its own.
 */
#include <gmock/gmock.h>

#include "platform/runtime/Binding.h"
#include "platform/runtime/Weak.h"
#include "platform/runtime/ZEMError.h"
#include "platform/runtime/ZEMObject.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(INamed);
ZEM_DECLARE_HANDLE(ICounter);
ZEM_DECLARE_HANDLE(ILock);

class INamed : public ZEMBaseUnknown {
  ZEM_INTERFACE(INamed, ZEMBaseUnknown, "01234567-89AB-CDEF-0011-223344556677");

 public:
  virtual ZEMUnicodeString Name() = 0;
};

ZEM_FORWARDER(INamed, (Name, 0));

// Deriving from INamed means that whoever implements ICounter can answer for INamed too.
class ICounter : public INamed {
  ZEM_INTERFACE(ICounter, INamed);

 public:
  virtual int Add() = 0;
  virtual int Add(int a, int b) = 0;
};

// The number is the count of parameters; the overloads of Add also need their signatures to be
// told apart.
ZEM_FORWARDER(ICounter, (Add, 0, int()), (Add, 2, int(int, int)));

// Its Name returns an int where that of INamed returns a string, so one class cannot override
// both.
class ILock : public ZEMBaseUnknown {
  ZEM_INTERFACE(ILock, ZEMBaseUnknown);

 public:
  virtual int Name() = 0;
};

ZEM_FORWARDER(ILock, (Name, 0));

class ToolExt : public INamed {
  ZEM_COMPONENT(ToolExt);

 public:
  ZEMUnicodeString Name() override { return _typeAtBirth; }

 private:
  // Read while the extension is being built, so the object behind it must already be reachable
  // then.
  ZEMUnicodeString _typeAtBirth = GetImpl()->IsA();
};

ZEM_IMPLEMENT(ToolExt, DirectExtension, INamed, "Tool", "Fixture");
ZEM_BOA(INamed, ToolExt);

// Derives from none of the interfaces it serves; the ties below forward to it, and all of them
// share one count.
class DrillExt : public ZEMBaseUnknown {
  ZEM_COMPONENT(DrillExt);

 public:
  ZEMUnicodeString Name() { return "drill"; }
  // The tag parameter separates this from the other Name, since C++ cannot overload on the return
  // type alone.
  int Name(Via<ILock>) { return _count; }
  int Add() { return ++_count; }
  int Add(int a, int b) { return _count += a + b; }

 private:
  int _count = 0;
};

// Adding 0 and 0 reads the count without changing it. Asking through ICounter avoids ILock, whose
// own condition this is.
bool HasCounted(ZEMBaseUnknown* object) { return As<ICounter>(object)->Add(0, 0) > 0; }

ZEM_CONDITION("Drill", ILock, HasCounted);
ZEM_IMPLEMENT(DrillExt, Extension, ZEMBaseUnknown, "Drill");
ZEM_TIE(ICounter, DrillExt);
ZEM_TIE(ILock, DrillExt);

/// Lies ahead of the interface in its implementer, so that a cast to it moves the pointer.
class Marker {
 public:
  virtual ~Marker() = default;
  int mark = 7;
};

class MarkedExt : public Marker, public INamed {
  ZEM_COMPONENT(MarkedExt);

 public:
  ZEMUnicodeString Name() override { return "marked"; }
};

ZEM_IMPLEMENT(MarkedExt, DirectExtension, INamed, "Marked");
ZEM_BOA(INamed, MarkedExt);

class ChainLink : public ZEMBaseUnknown {
  ZEM_COMPONENT(ChainLink);

 public:
  ZEMUnicodeString Name() { return "link"; }
  HRESULT CreateInstance(void** oObject) {
    *oObject = new ChainLink;
    return S_OK;
  }

  // Owns the next link, so releasing the head of a chain releases the links behind it in turn.
  ZEMBaseUnknown_var next;
};

ZEM_IMPLEMENT(ChainLink, Component, ZEMBaseUnknown);
ZEM_TIE(INamed, ChainLink);
ZEM_TIE(ZEMICreateInstance, ChainLink);

namespace {

ZEMBaseUnknown_var New(const char* type, const char* parent = "") {
  return Make<ZEMObject>(type, parent);
}

TEST(Query, TheMostDerivedTypeAnswersEvenThroughADerivedInterface) {
  // ToolExt answers INamed for the base Tool, but Drill is nearer to the object and wins, though
  // it offers INamed just through ICounter.
  EXPECT_EQ(INamed_var(New("Drill", "Tool"))->Name(), "drill");
  // Saw has no extension of its own, so the one of Tool answers, with the type of the actual
  // object.
  EXPECT_EQ(INamed_var(New("Saw", "Tool"))->Name(), "Saw");
  EXPECT_EQ(INamed_var(New("Fixture"))->Name(), "Fixture");
  EXPECT_FALSE(ICounter_var(New("Saw", "Tool")));
  EXPECT_THROW(ICounter_var()->Add(), ErrorPtr<ZEMError>);
}

TEST(Query, AConditionIsAskedEveryTimeAndAllFacesShareOneExtension) {
  const ZEMBaseUnknown_var drill = New("FineDrill", "Drill");
  EXPECT_FALSE(ILock_var(drill));
  // The count becomes 2 + 3 = 5, which meets the condition inherited from Drill.
  ICounter_var(drill)->Add(2, 3);
  const ILock_var lock = drill;
  ASSERT_TRUE(lock);
  EXPECT_EQ(lock->Name(), 5);
  EXPECT_EQ(lock, ICounter_var(lock));
  EXPECT_EQ(lock.get(), ILock_var(drill).get());
  // Back to 5 - 5 = 0. New queries for ILock fail again, while the handle already held stays
  // usable.
  EXPECT_EQ(ImplementerAs<DrillExt>(lock)->Add(-5, 0), 0);
  EXPECT_FALSE(ILock_var(drill));
}

TEST(Query, AnInterfaceIsFoundByIdentifier) {
  INamed_var named;
  // The two halves hold the same digits as the identifier text of INamed, split after the first
  // sixteen.
  const IID id{0x0123456789ABCDEF, 0x0011223344556677};
  ASSERT_EQ(ZEMInstantiateComponent("ChainLink", id, Out(named)), S_OK);
  EXPECT_EQ(named->Name(), "link");
  EXPECT_EQ(named->GetReferenceCount(), 1U);
  EXPECT_EQ(ZEMInstantiateComponent("ChainLink", ILock::ClassId(), Out(named)), E_NOINTERFACE);
  // The handle held a link before, so a failed request must also clear it.
  EXPECT_FALSE(named);
  EXPECT_FALSE(ZEMInstantiateComponent("Nothing"));
}

TEST(Query, ATypeNamedLikeAClassIsNoInstanceOfIt) {
  // These objects merely carry the name of the class, with and without a base; neither is a
  // ChainLink.
  for (const auto& impostor : {New("ChainLink"), New("ChainLink", "Other")}) {
    EXPECT_FALSE(Answers<INamed>(impostor));
    EXPECT_FALSE(Answers<ChainLink>(impostor));
  }
}

TEST(Query, TypesOfOneNameKeepTheirOwnBases) {
  const ZEMBaseUnknown_var first = New("Twin", "Drill");
  const ZEMBaseUnknown_var second = New("Twin", "Tool");
  EXPECT_TRUE(Answers<ICounter>(first));
  EXPECT_FALSE(Answers<ICounter>(second));
  EXPECT_TRUE(second->IsAKindOf(QueryMetaObject("Twin")));
}

TEST(Query, ObjectsOfOneTypeFindTheirFacesWhicheverOrderTheyMadeThemIn) {
  const ZEMBaseUnknown_var early = New("Drill", "Tool");
  const ZEMBaseUnknown_var late = New("Drill", "Tool");
  // This object makes its extension first, the other its weak reference, so the two hold their
  // parts in different orders.
  EXPECT_EQ(As<ICounter>(early)->Add(), 1);
  // Its weak reference comes before its extension and adapter.
  const Weak<> weak(late);
  for (const int expected : {1, 2}) {
    for (const auto& object : {late, early}) {
      ICounter* counter = As<ICounter>(object);
      ASSERT_TRUE(dynamic_cast<ICounter*>(counter));
      // The early object has counted once already: the rounds give 1 and 2 for late, 2 and 3 for
      // early.
      EXPECT_EQ(counter->Add(), object == early ? expected + 1 : expected);
    }
  }
}

TEST(Query, AnImplementerIsFoundBehindFacesOfAnyClassInAnyOrder) {
  const ZEMBaseUnknown_var marked = New("Marked");
  const ZEMBaseUnknown_var tool = New("Tool");
  const ZEMBaseUnknown_var drill = New("Drill", "Tool");
  // The classes alternate and repeat, so a result or pointer offset found for one must not be
  // applied to another.
  for (const auto& object : {marked, tool, marked, drill, drill, marked}) {
    const INamed_var named = object;
    auto* const marker = ImplementerAs<Marker>(named);
    auto* const drilled = ImplementerAs<DrillExt>(named);
    EXPECT_EQ(marker != nullptr, object == marked);
    if (marker) {
      // Marker and INamed lie at different addresses in the object; a pointer that was not moved
      // would not read 7 here.
      EXPECT_EQ(marker->mark, 7);
      EXPECT_EQ(marker, static_cast<Marker*>(ImplementerAs<MarkedExt>(named)));
    }
    EXPECT_EQ(drilled != nullptr, object == drill);
    if (drilled) {
      EXPECT_EQ(drilled->Name(), "drill");
    }
  }
  EXPECT_FALSE(ImplementerAs<Marker>(INamed_var()));
}

TEST(Query, ATypeThatGainsABaseAnswersAsItsNewKind) {
  const ZEMBaseUnknown_var gadget = New("Gadget", "Device");
  // Asked once before the base is known, so that this refusal must not outlast the change below.
  EXPECT_FALSE(Answers<INamed>(gadget));
  DefineLateType("Device", QueryMetaObject("Tool"));
  EXPECT_EQ(INamed_var(gadget)->Name(), "Gadget");
}

TEST(Lifetime, AFaceKeepsItsObjectAndAWeakReferenceDoesNot) {
  ICounter_var counter = New("Drill", "Tool");
  const Weak<ICounter> weak(counter);
  EXPECT_EQ(weak.Lock(), counter);
  counter = nullptr;
  EXPECT_FALSE(weak);

  counter = New("Drill", "Tool");
  const Weak<> expiring(counter);
  // Expiring empties the weak references although the handle still keeps the object alive and
  // working.
  counter->Expire();
  EXPECT_FALSE(expiring);
  EXPECT_EQ(counter->Add(), 1);
}

TEST(Lifetime, ALongChainOfHandlesIsTornDown) {
  auto head = Make<ChainLink>();
  const Weak<> tail(head);
  // Each new link holds the one before it, so the weak reference watches the last to go.
  // Destroying half a million links by nested calls could exhaust the stack.
  for (int i = 0; i < 500'000; ++i) {
    auto link = Make<ChainLink>();
    link->next = head;
    head = link;
  }
  head = nullptr;
  EXPECT_FALSE(tail);
}

}  // namespace
}  // namespace zenthra
