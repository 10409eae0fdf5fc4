// Moving activities to another parent, and resources to another father product.
//
// A move that is refused changes nothing.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIProduct);
ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFChildManagement);
ZEM_DECLARE_HANDLE(ZEMIQPFControlFlow);
ZEM_DECLARE_HANDLE(ZEMIQPFProcessContainer);

class ZEM_EXPORT ZEMQPFReparentService {
 public:
  ZEMQPFReparentService() = delete;

  /// Why ReparentActivityList or ReparentActivityToFlow left an activity where it was.
  enum Refusal : int {
    BreaksPrecedence = 1,
    CannotBeMoved = 2,
    NotAuthorized = 3,
    OrgProcessUnderPhysical = 4,
    ParentIsDescendant = 5,
  };

  /// S_FALSE for an activity that has flows or several fathers, and for a parent that lies in
  /// another container, lies within the activity, or would make a resource assignment cyclic.
  /// Neither the parent's type nor the constraints are checked.
  static HRESULT ReparentActivity(const ZEMIQPFAbstractActivity_var& activity,
                                  const ZEMIQPFChildManagement_var& newParent);

  /// The same when `checkFlows` is not 0. With 0 flows do not keep the activity where it is (under
  /// an organisational process they go, as nothing there could hold them), and the entry that shows
  /// the activity from now on takes `identifier`, if any, in the data-management system.
  static HRESULT HFReparentActivity(const ZEMIQPFAbstractActivity_var& activity,
                                    const ZEMIQPFChildManagement_var& newParent, int checkFlows,
                                    const ZEMUnicodeString* identifier);

  /// Takes each activity out of its flows and moves it, as far as types and constraints allow. The
  /// result is S_OK however many are refused.
  static HRESULT ReparentActivityList(ZEMListValZEMBaseUnknown_var& activities,
                                      ZEMIQPFChildManagement_var& newParent);

  /// Takes the activity out of its flows and puts it between the two ends of `flow`. Some refusals
  /// give S_FALSE.
  static HRESULT ReparentActivityToFlow(ZEMIQPFAbstractActivity_var& activity,
                                        ZEMIQPFControlFlow_var& flow);

  /// Makes a physical activity a process of its own under an organisational one, out of its flows,
  /// as the list request does. Only the going of the flows is told, not the move.
  static HRESULT ReparentActivityUnderOrgProcess(const ZEMIQPFAbstractActivity_var& activity,
                                                 const ZEMIQPFChildManagement_var& orgProcess);

  /// What the last list or flow request refused, with a Refusal for each. It is handed out once.
  static HRESULT GetReparentActivityErrors(ZEMListValZEMBaseUnknown_var& oActivities,
                                           ZEMRawCollint& oCodes);

  /// Always the empty text.
  static HRESULT GetErrorMessage(ZEMUnicodeString& oMessage, int clear);

  /// 1 when the log of the object's document says that it has not been stored yet.
  static int IsNewQ9Object(const ZEMBaseUnknown_var& object);

  /// Replaces a resource by a copy under `newFather`, at the same place in space, and points at the
  /// copy whatever used the resource or its parts. `pasteTarget` is the new father or a path to it.
  /// S_FALSE when that is its father already.
  static HRESULT ReparentResource(const ZEMIProduct_var& resource, const ZEMIProduct_var& newFather,
                                  const ZEMBaseUnknown_var& pasteTarget,
                                  const ZEMIQPFProcessContainer_var& processContainer);
};

}  // namespace zenthra
