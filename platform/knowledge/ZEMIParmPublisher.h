// Publishers: the objects under which the knowledge engine finds parameters and relations.

#pragma once

#include "platform/documents/ZEMIContainer.h"
#include "platform/knowledge/ZEMIKvoParm.h"

namespace zenthra {

using ZEMListValZEMISpecObject_var = List<ZEMISpecObject_var>;

class ZEMIVisitor : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIVisitor, ZEMBaseUnknown);

 public:
  /// Anything but S_OK ends the whole walk.
  virtual HRESULT Visit(ZEMBaseUnknown* object) = 0;
  /// S_OK to descend into a publisher that has just been visited.
  virtual HRESULT VisitPublisherForRecursion(ZEMIParmPublisher*) { return S_OK; }
};

/// The listings append those published features that answer the named interface.
class ZEMIParmPublisher : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIParmPublisher, ZEMBaseUnknown);

 public:
  virtual void Append(const ZEMISpecObject_var& child) = 0;
  virtual void RemoveChild(const ZEMISpecObject_var& child) = 0;
  virtual void GetDirectChildren(const char* interfaceName,
                                 ZEMListValZEMISpecObject_var& ioChildren) = 0;
  virtual void GetAllChildren(const char* interfaceName,
                              ZEMListValZEMISpecObject_var& ioChildren) = 0;
  virtual bool AllowUserAppend() = 0;
  virtual ZEMIContainer_var GetContainer() = 0;
  virtual void VisitChildren(ZEMIVisitor* visitor, bool recursive) = 0;
};

ZEM_FORWARDER(ZEMIParmPublisher, (Append, 1), (RemoveChild, 1), (GetDirectChildren, 2),
              (GetAllChildren, 2), (AllowUserAppend, 0), (GetContainer, 0), (VisitChildren, 2));

ZEM_DECLARE_HANDLE(ZEMIDescendants);

/// The parameters that have been appended to a publisher, by position.
class ZEMIDescendants : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIDescendants, ZEMBaseUnknown);

 public:
  virtual void Append(const ZEMISpecObject_var& child) = 0;
  /// These two append too, but only once there is a list, and only what is not in it.
  virtual void Prepend(const ZEMISpecObject_var& child) = 0;
  virtual void AddChild(const ZEMISpecObject_var& child, int position) = 0;
  virtual void RemoveChild(const ZEMISpecObject_var& child) = 0;
  /// 0 when it is not listed.
  virtual int GetPosition(const ZEMISpecObject_var& child) = 0;
  virtual void ChangePosition(const ZEMISpecObject_var& child, int position) = 0;
  virtual ZEMISpecObject_var GetChildAtPosition(int position) = 0;
  virtual int GetNumberOfChildren() = 0;
  virtual void GetDirectChildren(const char* interfaceName,
                                 ZEMListValZEMISpecObject_var& ioChildren) = 0;
  virtual void GetAllChildren(const char* interfaceName,
                              ZEMListValZEMISpecObject_var& ioChildren) = 0;
};

ZEM_FORWARDER(ZEMIDescendants, (Append, 1), (Prepend, 1), (AddChild, 2), (RemoveChild, 1),
              (GetPosition, 1), (ChangePosition, 2), (GetChildAtPosition, 1),
              (GetNumberOfChildren, 0), (GetDirectChildren, 2), (GetAllChildren, 2));

ZEM_DECLARE_HANDLE(ZEMILiteralsRoot);

/// Where the knowledge engine starts to look in a container.
class ZEMILiteralsRoot : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMILiteralsRoot, ZEMBaseUnknown);

 public:
  virtual ZEMIParmPublisher_var GetParmPublisher() = 0;
  virtual ZEMString InterfaceName() = 0;
};

ZEM_FORWARDER(ZEMILiteralsRoot, (GetParmPublisher, 0), (InterfaceName, 0));

/// Groups that applications publish. The engine itself makes none.
class ZEMIKvoParameterSet : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIKvoParameterSet, ZEMBaseUnknown);
};

class ZEMIKvoRelationSet : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIKvoRelationSet, ZEMBaseUnknown);
};

class ZEMIKvoLocalSet : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIKvoLocalSet, ZEMBaseUnknown);
};

/// The base of publishers. As it stands it publishes the components of its feature, and keeps what
/// is appended in the owning list "LstKvoParam". Products answer ZEMIParmPublisher through it.
class ZEM_EXPORT ZEMKvoInstanceAdapter : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMKvoInstanceAdapter);

 public:
  static constexpr std::string_view kParameterList = "LstKvoParam";
  /// What is published without being held.
  static constexpr std::string_view kPublishedList = "LstKvoPublished";

  virtual void Append(const ZEMISpecObject_var& child);
  /// Publishes what this feature does not hold: it keeps its father, or its lack of one.
  void Publish(const ZEMISpecObject_var& published);
  void Prepend(const ZEMISpecObject_var& child);
  void AddChild(const ZEMISpecObject_var& child, int) { Prepend(child); }
  virtual void RemoveChild(const ZEMISpecObject_var& child);
  int GetPosition(const ZEMISpecObject_var& child);
  void ChangePosition(const ZEMISpecObject_var& child, int position);
  ZEMISpecObject_var GetChildAtPosition(int position);
  int GetNumberOfChildren();
  virtual void GetDirectChildren(const char* interfaceName,
                                 ZEMListValZEMISpecObject_var& ioChildren);
  virtual void GetAllChildren(const char* interfaceName, ZEMListValZEMISpecObject_var& ioChildren);
  virtual bool AllowUserAppend() { return true; }
  ZEMIContainer_var GetContainer();
  void VisitChildren(ZEMIVisitor* visitor, bool recursive);

 protected:
  /// What is published one level down, in order.
  virtual ObjectList Published();

 private:
  void Collect(const char* interfaceName, bool recursive, ZEMListValZEMISpecObject_var& ioChildren);
};

}  // namespace zenthra
