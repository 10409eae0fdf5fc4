// Answered by the container of an activity library: defines new activity types in it.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFActivityType);
ZEM_DECLARE_HANDLE(ZEMIQPFActivityTypeFactory);

/// The result is empty when the name is empty or taken, and when there is no such super type.
class ZEMIQPFActivityTypeFactory : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFActivityTypeFactory, ZEMBaseUnknown);

 public:
  virtual ZEMIQPFActivityType_var CreateActivityType(const ZEMUnicodeString& name,
                                                     const ZEMIQPFActivityType_var& superType) = 0;

  /// `superTypeName` must not be null. An empty one stands for "PhysicalActivity".
  virtual ZEMIQPFActivityType_var CreateActivityType(const ZEMUnicodeString& name,
                                                     const ZEMUnicodeString* superTypeName) = 0;
};

ZEM_FORWARDER(ZEMIQPFActivityTypeFactory,
              (CreateActivityType, 2,
               ZEMIQPFActivityType_var(const ZEMUnicodeString&, const ZEMIQPFActivityType_var&)),
              (CreateActivityType, 2,
               ZEMIQPFActivityType_var(const ZEMUnicodeString&, const ZEMUnicodeString*)));

}  // namespace zenthra
