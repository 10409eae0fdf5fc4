// What the containers of the process model share: finding start-ups, the version stamp, and the
// migration of old models.

#pragma once

#include "platform/documents/ZEMIContainer.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFActivityType);
ZEM_DECLARE_HANDLE(ZEMIQPFProcessFactory);

/// The release tags that are written. Stored files carry both.
inline constexpr const char* kMigratedRelease = "WKP5";
inline constexpr const char* kNewProcessRelease = "WKP6";

/// From this level on, a father shows its children through entries instead of owning them.
inline constexpr int kFilteredChildrenLevel = 5;

/// Whether a model of that level has executions and a product container that cannot be used now.
constexpr bool IsEarlyLevel(int level) { return level == 2 || level == 3; }

class ZEMQPFContainerServices {
 public:
  ZEMQPFContainerServices() = delete;

  /// Sought in the process catalog, among the container's own members, and then depth first through
  /// the libraries and activity catalogs that it has loaded.
  static ZEMISpecObject_var FindStartUp(ZEMIContainer& container, const ZEMUnicodeString& typeName);

  /// The feature from which activities of a type are instantiated: the type itself or, for one of
  /// an activity catalog, the activity that it stands for.
  static ZEMISpecObject_var GetStartUpOf(const ZEMIQPFActivityType_var& type);

  /// The release tag in the container, or kVersionNotDefined.
  static ZEMString GetVersionString(const ZEMIContainer& container);

  /// 2 to 5 for "WKP2" to "WKP5". Any other tag gives 0, "WKP6" too: such a model is migrated,
  /// which changes nothing, and keeps its stamp.
  static int GetVersionLevel(std::string_view release);

  /// Overwrites the stamp that the container has, or else stamps it.
  static void SetVersion(ZEMIContainer& container, const ZEMString& release);

  /// Only the root container of a process document is stamped; any other is left as it is.
  static void StampVersion(ZEMIContainer& container, const ZEMString& release);

  /// Moves the activities that are owned by their fathers under `top`, in pre-order, and leaves an
  /// entry in the place of each.
  static void MigrateSons(ZEMSpecObject& top, ZEMIQPFProcessFactory& factory);

 private:
  static ZEMSpecObject* GetVersionFeature(const ZEMIContainer& container);
};

/// The container that an extension extends.
inline ZEMIContainer& ExtendedContainer(ObjectRef extension) {
  return *ZEMIContainer_var(extension.get());
}

/// Initialises those of the objects that answer ZEMInit, as read from a file.
template <class Range>
void InitAsLoaded(const Range& objects) {
  for (const ZEMInit_var& object : Answering<ZEMInit>(objects)) object->Init(false);
}

/// Loads the documents that the container's features were instantiated from.
void ResolveReferences(const ZEMIContainer& container);

}  // namespace zenthra
