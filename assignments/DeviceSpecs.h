// Searching the two lists of a resource requirement. An element that is no device specification
// throws the error of an empty handle.

#pragma once

#include "foundation/interfaces/ZEMIQPFDeviceSpec.h"
#include "foundation/interfaces/ZEMIQPFResourceRq.h"

namespace zenthra {

/// The template of a type, if there is one.
inline ZEMIQPFDeviceSpec_var FindPossibleDevice(ZEMIQPFResourceRq& requirement,
                                                const ZEMUnicodeString& type) {
  for (const ZEMIQPFDeviceSpec_var device : Take(requirement.GetPossibleDeviceSpecs())) {
    if (device->GetType() == type) return device;
  }
  return nullptr;
}

inline ZEMIQPFDeviceSpec_var FindRequiredDevice(ZEMIQPFResourceRq& requirement,
                                                const ZEMUnicodeString& type,
                                                const ZEMUnicodeString& name) {
  for (const ZEMIQPFDeviceSpec_var device : Take(requirement.GetDeviceSpecs())) {
    if (device->GetType() == type && device->GetName() == name) return device;
  }
  return nullptr;
}

}  // namespace zenthra
