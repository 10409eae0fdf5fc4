// The numbering of a user's operations. Undoing them is the host's.

#pragma once

#include "platform/runtime/Export.h"

namespace zenthra {

class ZEM_EXPORT ZEMDiaNoEngine {
 public:
  static ZEMDiaNoEngine* GetNoEngine();

  /// 0 before the first operation.
  int GetCurrentTransaction() const { return _transaction; }
  void StartTransaction() { ++_transaction; }

 private:
  int _transaction = 0;
};

}  // namespace zenthra
