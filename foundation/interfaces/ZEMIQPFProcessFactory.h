// Instantiates activities in a process or library container. They have no father yet.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFAbstractActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFActivity);
ZEM_DECLARE_HANDLE(ZEMIQPFProcessFactory);

class ZEMIQPFProcessFactory : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFProcessFactory, ZEMBaseUnknown, "CFEC7F0F-85D7-11D2-AAD2-0008C7193C4E");

 public:
  /// The type is sought in the named catalogs, each with its key, and then in the container's own
  /// libraries. An unknown name gives a "PhysicalActivity", and a type that may not be instantiated
  /// an empty handle. Throws "InputERR_1002" when what is found is no activity type.
  virtual ZEMIQPFActivity_var CreateActivity(
      const ZEMUnicodeString& typeName, const ZEMUnicodeString& instanceName = {},
      const ZEMUnicodeString& startUpKey = {}, const ZEMUnicodeString& catalogName = {},
      const ZEMListValZEMUnicodeString& catalogNames = {},
      const ZEMListValZEMUnicodeString& startUpKeys = {}) = 0;
  /// Empties a label of the activity's own. CreateActivity has called it already.
  virtual void InitializeActivity(const ZEMIQPFActivity_var& activity) = 0;

  /// Throws "InputERR_1002" for an unknown type. The second text is not used.
  virtual ZEMIQPFAbstractActivity_var CreateLogicalActivity(const ZEMUnicodeString& typeName,
                                                            const ZEMUnicodeString& = {}) = 0;
  virtual void InitializeLogicalActivity(const ZEMIQPFAbstractActivity_var& activity) = 0;

  /// A new entry through which an activity can show a child.
  virtual ZEMBaseUnknown_var CreateFilteredChild() = 0;
};

}  // namespace zenthra
