// What a document answers when its host keeps it in a data-management system. A plain file answers
// none of these interfaces.

#pragma once

#include "platform/runtime/HostObserver.h"
#include "platform/runtime/Interface.h"

namespace zenthra {

/// The environment of such a document.
inline constexpr const char* kDataManagementEnvironment = "KQDDocEnv";

ZEM_DECLARE_HANDLE(ZEMKQDMLog1);

/// Records what happens to the features of the document.
class ZEMKQDMLog1 : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMKQDMLog1, ZEMBaseUnknown);

 public:
  enum class Modification { Attribute = 12 };

  virtual void LogCreation(const ZEMBaseUnknown_var& feature) = 0;
  virtual void LogDeletion(const ZEMBaseUnknown_var& feature) = 0;
  virtual void LogModification(const ZEMBaseUnknown_var& feature, Modification kind,
                               const ZEMUnicodeString& attribute) = 0;
};

ZEM_FORWARDER(ZEMKQDMLog1, (LogCreation, 1), (LogDeletion, 1), (LogModification, 3));

/// What has happened to one feature since the document was last stored.
struct ZEMKQDMLogObject {
  enum class State { Unchanged = 0, New = 1 };

  ZEMUnicodeString featureName;
  State state = State::Unchanged;
};

ZEM_DECLARE_HANDLE(ZEMIQPFLogActivity);

class ZEMIQPFLogActivity : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFLogActivity, ZEMBaseUnknown);

 public:
  virtual std::vector<ZEMKQDMLogObject> GetLogEntries() = 0;
};

ZEM_FORWARDER(ZEMIQPFLogActivity, (GetLogEntries, 0));

ZEM_DECLARE_HANDLE(ZEMKQDMDataObject);

/// Answered by the features that the system knows: their identity in it.
class ZEMKQDMDataObject : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMKQDMDataObject, ZEMBaseUnknown);

 public:
  virtual ZEMString GetIdentifier() = 0;
  virtual void SetIdentifier(const ZEMString& octets) = 0;
};

ZEM_FORWARDER(ZEMKQDMDataObject, (GetIdentifier, 0), (SetIdentifier, 1));

ZEM_DECLARE_HANDLE(ZEMKQDMDataObjectFactory);

class ZEMKQDMDataObjectFactory : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMKQDMDataObjectFactory, ZEMBaseUnknown);

 public:
  /// Makes a feature known to the system. Empty when it is refused.
  virtual ZEMKQDMDataObject_var CreateDataObject(const ZEMBaseUnknown_var& feature) = 0;
};

ZEM_FORWARDER(ZEMKQDMDataObjectFactory, (CreateDataObject, 1));

struct ZEMLinkablePDMAdapter {
  /// Tells the host that links to the feature are now to be named by its data object.
  static void ResetPDMAdapterDelegation(ObjectRef feature) {
    TellHost("ResetPDMAdapterDelegation", {feature});
  }
};

}  // namespace zenthra
