// Whether the process constraints allow activities to be moved under a new parent.
//
// A parent begins before its children and ends after them. So nothing that is moved may be waited
// for by the parent or its ancestors, nor itself wait for something that waits for those.

#pragma once

#include "platform/runtime/List.h"
#include "platform/runtime/Walk.h"

namespace zenthra {

class PrecedenceCheck {
 public:
  /// Takes the parent's ancestors and descendants as they are now.
  explicit PrecedenceCheck(const ZEMBaseUnknown_var& newParent);

  /// S_OK when the move is allowed, S_FALSE when not, E_FAIL for a logical node.
  HRESULT IsOKForPrecedence(const ZEMBaseUnknown_var& activity) const;

 private:
  bool IsAwaitedByParent(const ZEMBaseUnknown_var& activity, const ObjectList& subtree) const;
  bool WaitsForParent(const ObjectList& subtree) const;

  ZEMBaseUnknown_var _parent;
  /// Both include the parent.
  IdentitySet _above;
  IdentitySet _below;
};

}  // namespace zenthra
