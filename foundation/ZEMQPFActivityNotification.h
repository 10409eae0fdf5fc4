// What a process tells its listeners, and the dispatcher through which it does.
//
// A notification lives on its sender's stack: a listener must not keep it.

#pragma once

#include "foundation/QPFModifyKind.h"
#include "platform/runtime/List.h"
#include "platform/runtime/ZEMCallbackManager.h"

namespace zenthra {

/// A change to `father`; `son` is what was added, removed or touched, if anything. The getters give
/// the objects themselves, whichever of their faces the sender named, without a reference.
class ZEM_EXPORT ZEMQPFActivityNotification : public ZEMNotification {
  ZEM_COMPONENT(ZEMQPFActivityNotification);

 public:
  explicit ZEMQPFActivityNotification(QPFModifyKind kind = QPFNoKind, ObjectRef father = {},
                                      ObjectRef son = {})
      : _father(father.get()), _son(son.get()), _kind(kind) {}

  QPFModifyKind GetNotificationKind() const { return _kind; }
  ZEMBaseUnknown* GetFather() const { return _father.get(); }
  ZEMBaseUnknown* GetSon() const { return _son.get(); }

 private:
  ZEMBaseUnknown_var _father;
  ZEMBaseUnknown_var _son;
  QPFModifyKind _kind;
};

/// A notification with a second kind, and the relation between father and son or lists of both.
class ZEM_EXPORT ZEMQPFExtendedNotification : public ZEMQPFActivityNotification {
  ZEM_COMPONENT(ZEMQPFExtendedNotification);

 public:
  explicit ZEMQPFExtendedNotification(QPFModifyKind kind = QPFNoKind,
                                      QPFModifyKind extendedKind = QPFNoKind, ObjectRef father = {},
                                      ObjectRef son = {}, ObjectRef relation = {})
      : ZEMQPFActivityNotification(kind, father, son),
        _extendedKind(extendedKind),
        _relation(relation.get()) {}

  ZEMQPFExtendedNotification(QPFModifyKind kind, QPFModifyKind extendedKind, ObjectRef father,
                             const ZEMListValZEMBaseUnknown_var& sons,
                             const ZEMListValZEMBaseUnknown_var& relations)
      : ZEMQPFActivityNotification(kind, father),
        _extendedKind(extendedKind),
        _sons(sons),
        _relations(relations) {}

  /// The extended kind. This hides the base's member rather than overriding it: listeners rely on
  /// reading the first kind through the base.
  QPFModifyKind GetNotificationKind() const { return _extendedKind; }
  ZEMBaseUnknown* GetRelation() const { return _relation.get(); }
  ZEMListValZEMBaseUnknown_var GetListOfSons() const { return _sons; }
  ZEMListValZEMBaseUnknown_var GetListOfRelations() const { return _relations; }

 private:
  QPFModifyKind _extendedKind;
  ZEMBaseUnknown_var _relation;
  ZEMListValZEMBaseUnknown_var _sons;
  ZEMListValZEMBaseUnknown_var _relations;
};

/// The activity notification of a call, or null: what As<ZEMQPFActivityNotification> gives a
/// listener, without the query.
inline const ZEMQPFActivityNotification* ActivityNotificationOf(const ZEMCallbackCall& call) {
  const ZEMNotification* notification = call.notification;
  return notification && notification->IsAKindOf(ZEMQPFActivityNotification::MetaObject())
             ? static_cast<const ZEMQPFActivityNotification*>(notification)
             : nullptr;
}

/// Publishes one event. A listener reads its notification with ActivityNotificationOf.
class ZEM_EXPORT ZEMQPFActivityNotificationDispatcher : public ZEMCallbackManager {
  ZEM_COMPONENT(ZEMQPFActivityNotificationDispatcher);

 public:
  static ZEMCallbackEvent DISPATCHER_QPF_VIEWS_CHANGE();
  ZEMCallbackEvent GetQPFViewsChange() const { return DISPATCHER_QPF_VIEWS_CHANGE(); }

  void Dispatch(ZEMQPFActivityNotification& notification, ZEMBaseUnknown* sender = nullptr) {
    DispatchCallbacks(GetQPFViewsChange(), &notification, sender);
  }
};

}  // namespace zenthra
