// Asking applications which activities may be pasted.

#include "foundation/ZEMPrivateProcessUtilities.h"
#include "platform/features/ZEMSpecObject.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFControlFlow.h"
#include "platform/process_interfaces/ZEMIQPFControlIO.h"
#include "platform/process_interfaces/ZEMIQPFPastable.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

// Only 0 is a refusal. An application may also answer with a negative number, so answers are
// compared with this value and not with kPastable.
constexpr int kRefused = 0;
constexpr int kPastable = 1;

/// The answer of the activity's application. Whatever has none may be pasted.
int AskPastable(const ZEMIQPFAbstractActivity_var& activity) {
  const ZEMIQPFPastable_var exit = activity;
  return exit ? exit->IsPastable(activity) : kPastable;
}

int AskPastable(ZEMIQPFControlFlow& flow) {
  int answer = kPastable;
  // The first refusal settles it; otherwise the last answer stands. Ends that answer 1 and 0 give
  // 0, and a flow without activities at its ends may be pasted.
  for (const ZEMIQPFControlIO_var& end : {flow.GetControlOutput(), flow.GetControlInput()}) {
    const ZEMIQPFAbstractActivity_var activity = end ? end->GetActivity() : nullptr;
    if (activity) answer = AskPastable(activity);
    if (answer == kRefused) break;
  }
  return answer;
}

}  // namespace

int ZEMPrivateProcessUtilities::IsObjectPastable(const ZEMBaseUnknown_var& object) {
  if (const ZEMIQPFAbstractActivity_var activity = object) {
    const int answer = AskPastable(activity);
    // An answer of -1 becomes 1 here, whereas for a control flow it is passed on as it is.
    return answer < 0 ? kPastable : answer;
  }
  const ZEMIQPFControlFlow_var flow = object;
  return flow ? AskPastable(*flow) : kPastable;
}

int ZEMPrivateProcessUtilities::RemoveNotPastableChildren(const ZEMBaseUnknown_var& parent) {
  std::vector<std::pair<ZEMISpecObject_var, ZEMBaseUnknown_var>> pending;
  IdentitySet entered;
  const auto enter = [&](const ZEMIQPFChildManagement_var& father) {
    // An activity reached a second time is not entered again, which also keeps a cycle from
    // running for ever.
    if (!father || father->GetDetailContainer() || !entered.Insert(father)) return;
    const ObjectList children = Take(father->GetChildrenWithPrivate({}));
    const ZEMISpecObject_var feature = father;
    ZEM_ASSERT(feature, "NULL_var != hSpecMom");
    // Pop takes from the end, so children A, B are stored as B, A. A and all below it are then
    // handled before B.
    for (const auto& child : Reversed(children)) pending.emplace_back(feature, child);
  };

  enter(parent);
  while (!pending.empty()) {
    const auto [father, child] = Pop(pending);
    // Removing an earlier activity may have ended this one while it waited.
    if (!IsAlive(child)) continue;
    if (AskPastable(child) == kRefused) {
      // What lies below a removed activity is not asked any more. `parent` itself is never asked,
      // only entered.
      father->Remove(child, 0);
    } else {
      enter(child);
    }
  }
  return 1;
}

}  // namespace zenthra
