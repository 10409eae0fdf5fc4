// The resource requirements of an activity, for other libraries. Lists are new.

#pragma once

#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"

namespace zenthra {

class ZEMIQPFActivity;

class ZEM_EXPORT HOVRsRqUtils {
 public:
  HOVRsRqUtils() = delete;

  /// All of them. S_FALSE when there is none.
  static HRESULT GetDefaultAssociatedRsRq(const ZEMIQPFActivity* activity,
                                          ZEMListValZEMBaseUnknown_var*& oRequirements);

  /// Those of a link type, each as often as it lists the resource; for an empty handle, each once.
  /// S_FALSE when there is none. An activity without any requirement gets no list.
  static HRESULT GetRsRqObject(const ZEMIQPFActivity* activity, const ZEMBaseUnknown_var& resource,
                               ZEMIQPFResourceManagement::ZEMQPFResourceLinkType linkType,
                               ZEMListValZEMBaseUnknown_var*& oRequirements);
};

}  // namespace zenthra
