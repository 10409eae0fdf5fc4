// Linking activities, with the product flows that follow from a control link, and the checks that
// keep a process free of contradictions. A question answers S_OK for yes, S_FALSE for no, and
// E_FAIL for an unusable argument. Lists that are returned as pointers are new.

#pragma once

#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);

class ZEM_EXPORT ZEMQPFLinkServices {
 public:
  ZEMQPFLinkServices() = delete;

  enum ZEMQPFLinkSettings : int {
    QPFLinkWithChecks = 0,
    QPFLinkNoCheck = 1,  ///< Neither for an existing link nor for constraints.
    QPFLinkNoCheckNoEvent = 2,
  };

  /// Makes a control flow, and a product flow from each output before it to each activity after it.
  /// S_FALSE when the two are linked already. Cycles are allowed.
  static HRESULT Link(const ZEMIQPFFlowMgt_var& from, const ZEMIQPFFlowMgt_var& to);
  static HRESULT Link(const ZEMIQPFFlowMgt_var& from, const ZEMIQPFFlowMgt_var& to,
                      ZEMBaseUnknown_var& oFlow, ZEMQPFLinkSettings settings);

  static HRESULT CanLinkFrom(const ZEMIQPFFlowMgt_var& activity);
  static HRESULT CanLinkTo(const ZEMIQPFFlowMgt_var& activity);
  static HRESULT AreAllreadyLinked(const ZEMIQPFFlowMgt_var& from, const ZEMIQPFFlowMgt_var& to);
  /// Whether the two have different fathers.
  static HRESULT LinkViolatesHierachy(const ZEMIQPFFlowMgt_var& a, const ZEMIQPFFlowMgt_var& b);
  /// The last input that has neither a flow nor a product.
  static HRESULT GiveOneFreeProductInput(const ZEMIQPFFlowMgt_var& activity,
                                         ZEMIQPFProductIO_var& oInput);

  /// S_FALSE unless the activity has exactly one control flow on that side.
  static HRESULT InsertSwitchAfter(const ZEMIQPFFlowMgt_var& activity, ZEMIQPFFlowMgt_var& oSwitch);
  static HRESULT InsertOrInBefore(const ZEMIQPFFlowMgt_var& activity, ZEMIQPFFlowMgt_var& oOrIn);

  /// Binds an output to its "Deliver" node again. A node that nothing flows into is removed
  /// instead.
  static HRESULT ReconnectProdOutputToDeliver(const ZEMIQPFProductIO_var& output);

  /// Whether IsLinkOkForPrecedence also looks at descendants and at the enclosing levels.
  static HRESULT ActiveMultiLevelPrecedenceCheck();
  static HRESULT DesactiveMultiLevelPrecedenceCheck();
  static HRESULT IsMultiLevelPrecedenceCheckActivated();

  /// S_OK, or a failure that carries the reason.
  static HRESULT IsLinkOkForPrecedence(const ZEMIQPFFlowMgt_var& from,
                                       const ZEMIQPFFlowMgt_var& to);
  /// 1 when `second` must precede `first`, directly or through others; else 0, or E_FAIL.
  static int IndirectPrecedenceCheck(const ZEMIQPFFlowMgt_var& first,
                                     const ZEMIQPFFlowMgt_var& second);
  /// 1 when `first` or an ancestor waits, in any way and through any others, for `second` or for
  /// something inside it; else 0, or E_FAIL.
  static int IndirectConstraintsCheck(const ZEMIQPFFlowMgt_var& first,
                                      const ZEMIQPFFlowMgt_var& second);

  /// The other roots of the container that may precede this one. Null without any root.
  static ObjectList* GetPossiblePreviousBehaviors(const ZEMIQPFActivityRoot_var& root);
  /// The activities under those roots that may precede the activity, or null.
  static ObjectList* ListPossiblePreviousTSAs(const ZEMIQPFAbstractActivity_var& activity);
  static ObjectList* ListPossiblePreviousUnderRoot(const ZEMIQPFAbstractActivity_var& activity,
                                                   const ZEMIQPFActivityRoot_var& root);

  /// Whether the activity is part of the behaviour of that resource, or of one of its components.
  static bool IsResourceAssignmentCyclic(const ZEMIQPFAbstractActivity_var& activity,
                                         const ZEMBaseUnknown_var& resource);
  /// Whether `activity` uses the owner of the behaviour that `behaviour` is part of.
  static bool CheckCyclicResourceAssignment(const ZEMIQPFAbstractActivity_var& activity,
                                            const ZEMIQPFAbstractActivity_var& behaviour);

 private:
  friend class ZEMQPFPrivateLinkServices;

  /// The outputs of the nearest real activities before a link, made where they are missing.
  static HRESULT PreviousProductOutputList(const ZEMIQPFFlowMgt_var& activity,
                                           ObjectList& ioOutputs);
  static HRESULT NextProductActivityList(const ZEMIQPFFlowMgt_var& activity,
                                         ObjectList& ioActivities);
  static HRESULT ProvideInputForLink(const ZEMIQPFFlowMgt_var& activity,
                                     ZEMIQPFProductIO_var& oInput);
  /// Links each output, last first, to an input of each of the activities, last first.
  static void WireProducts(const ObjectList& outputs, const ObjectList& activities);

  static int _QPFMultiCheckLevel;
};

}  // namespace zenthra
