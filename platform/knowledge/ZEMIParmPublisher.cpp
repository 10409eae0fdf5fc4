#include "platform/knowledge/ZEMIParmPublisher.h"

#include "platform/runtime/Binding.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

/// Collects the objects that answer an interface.
class ZEMStdVisitor : public ZEMIVisitor {
 public:
  explicit ZEMStdVisitor(const ZEMMetaClass* interface) : _interface(interface) {}

  HRESULT Visit(ZEMBaseUnknown* object) override {
    if (object && object->FindFace(_interface)) _found.Append(object);
    return S_OK;
  }

  ObjectList& Found() { return _found; }

 private:
  const ZEMMetaClass* _interface;
  ObjectList _found;
};

/// Hands each object to a visitor, and then descends into it when it is a publisher.
class ZEMStdRecursiveVisitor : public ZEMIVisitor {
 public:
  explicit ZEMStdRecursiveVisitor(ZEMIVisitor& visitor) : _visitor(visitor) {}

  HRESULT Visit(ZEMBaseUnknown* object) override {
    if (_result == S_OK) _result = _visitor.Visit(object);
    auto* publisher = As<ZEMIParmPublisher>(object);
    if (_result == S_OK && publisher && _depth < kMaxDepth &&
        _visitor.VisitPublisherForRecursion(publisher) == S_OK) {
      ++_depth;
      publisher->VisitChildren(this, false);
      --_depth;
    }
    return _result;
  }

 private:
  static constexpr int kMaxDepth = 50;

  ZEMIVisitor& _visitor;
  HRESULT _result = S_OK;
  int _depth = 0;
};

Attribute ParameterList() { return Attribute(ZEMKvoInstanceAdapter::kParameterList); }
Attribute PublishedList() { return Attribute(ZEMKvoInstanceAdapter::kPublishedList); }

/// The only parameters that are both published and features.
std::vector<ZEMIKvoParm_var> AppendedParameters(const ZEMSpecObject& publisher) {
  ObjectList appended = publisher.GetListOfObjects(ParameterList());
  appended.RemoveDuplicates();
  return Answering<ZEMIKvoParm>(appended);
}

}  // namespace

ZEM_IMPLEMENT(ZEMKvoInstanceAdapter, Extension, ZEMBaseUnknown, "ASMPRODUCT");
ZEM_TIE(ZEMIParmPublisher, ZEMKvoInstanceAdapter);

void ZEMKvoInstanceAdapter::Append(const ZEMISpecObject_var& child) {
  ZEMSpecObject& feature = FeatureOf(this);
  feature.Append(feature.AddAttribute(kParameterList, tk_list, tk_component), child);
}

void ZEMKvoInstanceAdapter::Publish(const ZEMISpecObject_var& published) {
  ZEMSpecObject& feature = FeatureOf(this);
  feature.Append(feature.AddAttribute(kPublishedList, tk_list, tk_specobject), published);
}

void ZEMKvoInstanceAdapter::Prepend(const ZEMISpecObject_var& child) {
  if (GetPosition(child) == 0) FeatureOf(this).Append(ParameterList(), child);
}

void ZEMKvoInstanceAdapter::RemoveChild(const ZEMISpecObject_var& child) {
  FeatureOf(this).RemoveElement(ParameterList(), child);
}

int ZEMKvoInstanceAdapter::GetPosition(const ZEMISpecObject_var& child) {
  return FeatureOf(this).GetPosition(ParameterList(), child);
}

void ZEMKvoInstanceAdapter::ChangePosition(const ZEMISpecObject_var& child, int position) {
  FeatureOf(this).MoveElement(ParameterList(), child, position);
}

ZEMISpecObject_var ZEMKvoInstanceAdapter::GetChildAtPosition(int position) {
  const auto parameters = AppendedParameters(FeatureOf(this));
  if (position < 1 || position > std::ssize(parameters)) return nullptr;
  return parameters[position - 1];
}

int ZEMKvoInstanceAdapter::GetNumberOfChildren() {
  return static_cast<int>(AppendedParameters(FeatureOf(this)).size());
}

void ZEMKvoInstanceAdapter::Collect(const char* interfaceName, bool recursive,
                                    ZEMListValZEMISpecObject_var& ioChildren) {
  const ZEMMetaClass* interface = interfaceName ? QueryMetaObject(interfaceName) : nullptr;
  ZEMStdVisitor visitor(interface ? interface : ZEMISpecObject::MetaObject());
  VisitChildren(&visitor, recursive);
  visitor.Found().RemoveDuplicates();
  ioChildren.AppendAll(Answering<ZEMISpecObject>(visitor.Found()));
}

void ZEMKvoInstanceAdapter::GetDirectChildren(const char* interfaceName,
                                              ZEMListValZEMISpecObject_var& ioChildren) {
  Collect(interfaceName, false, ioChildren);
}

void ZEMKvoInstanceAdapter::GetAllChildren(const char* interfaceName,
                                           ZEMListValZEMISpecObject_var& ioChildren) {
  Collect(interfaceName, true, ioChildren);
}

ZEMIContainer_var ZEMKvoInstanceAdapter::GetContainer() {
  if (ZEMIContainer* container = As<ZEMIContainer>(this)) return container;
  return ContainerOf(this);
}

ObjectList ZEMKvoInstanceAdapter::Published() {
  const auto* feature = As<ZEMSpecObject>(this);
  if (!feature) return {};
  ObjectList components = feature->ListComponents();
  // A parameter that an attribute of its own holds belongs to the feature's workings.
  const ObjectList appended = feature->GetListOfObjects(ParameterList());
  components.RemoveIf([&](const ZEMBaseUnknown_var& component) {
    return Answers<ZEMIKvoParm>(component) && !appended.Contains(component);
  });
  for (const ZEMBaseUnknown_var& published : feature->GetListOfObjects(PublishedList())) {
    if (published) components.Append(published);
  }
  return components;
}

void ZEMKvoInstanceAdapter::VisitChildren(ZEMIVisitor* visitor, bool recursive) {
  ZEM_ASSERT(visitor, "iVisitor");
  ZEMStdRecursiveVisitor descending(*visitor);
  if (recursive) visitor = &descending;
  for (const ZEMBaseUnknown_var& child : Published()) {
    if (visitor->Visit(child.get()) != S_OK) return;
  }
}

}  // namespace zenthra
