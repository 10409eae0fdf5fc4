// Registering a class and binding it to interfaces, one line each, in the class's source file:
//
//   ZEM_IMPLEMENT(ZEMQPFActivity, Extension, ZEMBaseUnknown, "Activity");
//   ZEM_TIE(ZEMIQPFAbstractActivity, ZEMQPFActivity);
//   ZEM_CONDITION("PhysicalActivity", ZEMIQPFActivityRoot, IsAnActivityRoot);

#pragma once

#include <type_traits>

#include "platform/runtime/Dictionary.h"
#include "platform/runtime/Interface.h"

/// The framework that the classes of a library belong to. The build sets it.
#ifndef ZEM_FRAMEWORK_NAME
#define ZEM_FRAMEWORK_NAME ""
#endif

namespace zenthra {

/// The part of an adapter that does not depend on the operations of its interface.
template <class Interface, class Class>
class Tie : public Interface {
 public:
  ZEMMetaClass* GetMetaObject() const final { return _target->GetMetaObject(); }
  ZEMBaseUnknown* GetImplementer() const final { return _target; }

  template <class Adapter>
  static ZEMBaseUnknown* New(ZEMBaseUnknown* implementation) {
    Tie* adapter = new Adapter;
    adapter->_target = static_cast<Class*>(implementation);
    return adapter;
  }

 protected:
  Class& Target() const { return *_target; }

 private:
  Class* _target = nullptr;
};

template <class Class>
ZEMBaseUnknown* NewIfConstructible() {
  if constexpr (std::is_default_constructible_v<Class>) {
    return new Class;
  } else {
    return nullptr;
  }
}

}  // namespace zenthra

/// Defines the metaclass of a class that begins with ZEM_COMPONENT: its ENUMTypeOfClass, the class
/// or interface whose metaclass is its base, and the late types that it extends, if any.
#define ZEM_IMPLEMENT(Class, kind, Base, ...)                                        \
  ::zenthra::ZEMBaseUnknown* Class::CreateItself() {                                 \
    return ::zenthra::NewIfConstructible<Class>();                                   \
  }                                                                                  \
  ::zenthra::ZEMMetaClass* Class::MetaObject() {                                     \
    static ::zenthra::ZEMMetaClass* const meta = ::zenthra::fct_RetrieveMetaObject(  \
        #Class, ::zenthra::ENUMTypeOfClass::kind, Base::MetaObject(), {__VA_ARGS__}, \
        ZEM_FRAMEWORK_NAME, &CreateItself);                                          \
    return meta;                                                                     \
  }                                                                                  \
  [[maybe_unused]] static const ::zenthra::ZEMMetaClass* const kMetaClassOf##Class = \
      Class::MetaObject()

/// Binds an interface through an adapter, and exports the factory `CreateTIE<Interface><Class>`.
#define ZEM_TIE(Interface, Class) ZEM_TIE_WITH(::zenthra::Tie, Interface, Class)

/// The same with another base for the adapter: a template that derives from Tie.
#define ZEM_TIE_WITH(Base, Interface, Class)                \
  ZEM_BINDING(                                              \
      CreateTIE##Interface##Class, Interface, Class, false, \
      ::zenthra::Tie_Construct(                             \
          binding, object, extension,                       \
          &::zenthra::Tie<Interface,                        \
                          Class>::New<::zenthra::Forwarder<Interface, Base<Interface, Class>>>))

/// Binds an interface to a class that derives from it, and exports `CreateBOA<Interface><Class>`.
#define ZEM_BOA(Interface, Class)                                                   \
  static_assert(std::is_base_of_v<Interface, Class> && !std::is_abstract_v<Class>); \
  ZEM_BINDING(CreateBOA##Interface##Class, Interface, Class, true,                  \
              ::zenthra::ToCreateBOA(binding, object, extension))

#define ZEM_BINDING(factory, Interface, Class, direct, ...)                                \
  static_assert(std::is_same_v<Class::ThisClass, Class>, "the class needs ZEM_COMPONENT"); \
  extern "C" ZEM_EXPORT ::zenthra::ZEMBaseUnknown* factory(::zenthra::ZEMBaseUnknown*,     \
                                                           ::zenthra::ZEMBaseUnknown*);    \
  static const ::zenthra::Binding& kBindingOf##factory = ::zenthra::ZEMFillDictionary(     \
      Class::MetaObject(), Interface::MetaObject(), &factory, direct);                     \
  ::zenthra::ZEMBaseUnknown* factory(::zenthra::ZEMBaseUnknown* object,                    \
                                     ::zenthra::ZEMBaseUnknown* extension) {               \
    const ::zenthra::Binding& binding = kBindingOf##factory;                               \
    return __VA_ARGS__;                                                                    \
  }                                                                                        \
  static_assert(true)

/// Lets `Interface` answer on a late type and its subtypes only where `predicate(object)` holds.
/// The predicate is asked at every query.
#define ZEM_CONDITION(lateType, Interface, predicate)                                    \
  [[maybe_unused]] static const ::zenthra::Condition& ZEM_UNIQUE(kCondition, __LINE__) = \
      ::zenthra::ZEMFillDictionary(                                                      \
          lateType, Interface::MetaObject(),                                             \
          [](::zenthra::ZEMBaseUnknown* object) { return static_cast<bool>(predicate(object)); })

#define ZEM_UNIQUE(prefix, line) ZEM_CONCATENATE(prefix, line)
#define ZEM_CONCATENATE(a, b) a##b
