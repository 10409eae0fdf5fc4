// Answered by the activity at the top of a process: the activity libraries that the process uses.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIContainer);
ZEM_DECLARE_HANDLE(ZEMIQPFActivityRoot);

class ZEMIQPFActivityRoot : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFActivityRoot, ZEMBaseUnknown);

 public:
  /// The container of a new library, or empty when it cannot be made.
  virtual ZEMIContainer_var CreateLibrary(const ZEMUnicodeString& name) = 0;

  /// Loads a library and gives its container, or empty when there is none of that name.
  virtual ZEMIContainer_var GetLibrary(const ZEMUnicodeString& name) = 0;

  /// The storage names of the libraries and their containers, in one order, as new lists.
  virtual ZEMListValZEMUnicodeString* GetLibraryNames() = 0;
  virtual ZEMListValZEMBaseUnknown_var* GetLibraries() = 0;
};

}  // namespace zenthra
