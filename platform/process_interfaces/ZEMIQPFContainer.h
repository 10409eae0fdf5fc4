// Answered by the containers that know activity types.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIContainer);
ZEM_DECLARE_HANDLE(ZEMIQPFActivityType);
ZEM_DECLARE_HANDLE(ZEMIQPFContainer);

class ZEMIQPFContainer : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFContainer, ZEMBaseUnknown);

 public:
  /// Which libraries a listing of types covers. An activity catalog is in every scope.
  enum Scope { FeatureCatalogs = 0, ActivityLibraries = 1, AllLibraries = 2 };

  /// The container that holds the types in use; for a process, the one of its root's type.
  virtual ZEMIContainer_var GetLibraryContainer() = 0;

  /// Empty for an unknown name. The empty name stands for "PhysicalActivity".
  virtual ZEMIQPFActivityType_var GetActivityType(const ZEMUnicodeString& typeName) = 0;

  /// A new list, never null. It leaves out "PhysicalActivity" and may hold a type more than once.
  virtual ZEMListValZEMBaseUnknown_var* GetActivityTypes(int scope) = 0;
};

ZEM_FORWARDER(ZEMIQPFContainer, (GetLibraryContainer, 0), (GetActivityType, 1),
              (GetActivityTypes, 1));

}  // namespace zenthra
