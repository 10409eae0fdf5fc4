// Behaviours: processes of a type of their own, beside a process.

#pragma once

#include "foundation/Behaviors.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "tests/support/Session.h"

namespace zenthra::test {

/// The root of a new behaviour among the activities of `process`. Its type is in a new library.
inline ZEMSpecObject_var NewBehaviorBeside(ObjectRef process) {
  const ZEMDocument_var library = NewDocument("act");
  const auto type =
      FindBuiltInStartUp(kProcessCatalog, "PhysicalActivity")
          ->Instanciate(kBehaviorType, library->GetRootContainer(), Instantiation::SubType);
  type->SetSpecObject(Keys::GetKeyPhysicalActivityActivityType, type);
  const auto behavior = type->Instanciate({}, ContainerOf(process));
  behavior->SetBoolean(Keys::GetKeyPhysicalActivityIsRoot, true);
  return behavior;
}

}  // namespace zenthra::test
