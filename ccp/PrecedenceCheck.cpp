/*
 * Decides whether an activity may move under a new parent by following constraints in both
 * directions. The constructor records what lies above and below the parent; IsOKForPrecedence then
 * asks whether the parent waits for anything that moves, and whether anything that moves waits for
 * something that waits for the parent. Both questions rest on Awaited, which walks the constraints
 * transitively and through the hierarchy.
 */
#include "ccp/PrecedenceCheck.h"

#include "foundation/ProcessWalks.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFPrecedenceMgt.h"
#include "platform/process_interfaces/ZEMQPFProcessConstraintType.h"
#include "platform/runtime/Environment.h"

namespace zenthra {
namespace {

ObjectList WithDescendants(const ZEMBaseUnknown_var& activity) {
  ObjectList subtree{activity};
  subtree.AppendAll(Take(GetAllDescendance(As<ZEMIQPFChildManagement>(activity), u"Activity")));
  return subtree;
}

// An object without the precedence interface has no predecessors, so the walks simply end there.
// The environment variable narrows every walk to the plain precedence activities.
ObjectList PredecessorsOf(ObjectRef activity) {
  auto* precedence = As<ZEMIQPFPrecedenceMgt>(activity);
  if (!precedence) return {};
  return ZEMGetEnvValue("DISABLE_START_END_CONSTRAINTS") == "TRUE"
             ? Take(precedence->GetPrecedenceActivities())
             : ConstraintsOf(activity, All_Constraints);
}

/// What constrains `activity` or its ancestors below `stop`, directly or not. Waiting for an
/// activity is waiting for its descendants too, but for `spared`, and so for what they wait for.
ObjectList Awaited(const ZEMBaseUnknown_var& activity, const IdentitySet& stop,
                   const ZEMBaseUnknown_var& spared = {}) {
  // If A waits for P, and P's child C waits for B, the result for A holds P and B. C is walked but
  // not returned, since nothing waits for C itself.
  ObjectList awaited;
  for (const ZEMBaseUnknown_var& level : WithAncestors(activity)) {
    if (stop.Contains(level)) break;
    IdentitySet reached;
    IdentitySet entered;
    std::vector<ZEMBaseUnknown_var> pending{level};
    while (!pending.empty()) {
      const ZEMBaseUnknown_var next = Pop(pending);
      if (!reached.Insert(next)) continue;
      const ObjectList predecessors = PredecessorsOf(next);
      awaited.AppendAll(predecessors);
      PushReversed(pending, predecessors);
      // The descendants of the level itself are not entered: what they wait for does not hold back
      // its start. An activity that is already entered came with its whole subtree, so listing
      // that again would add nothing.
      if (next == level || entered.Contains(next)) continue;
      for (const ZEMBaseUnknown_var& part : WithDescendants(next)) {
        if (entered.Insert(part) && part != spared) pending.push_back(part);
      }
    }
  }
  awaited.RemoveDuplicates();
  return awaited;
}

/// Whether one of the candidates precedes the activity. A candidate must be awaited by a way that
/// does not lead through itself; that is asked only of the few that are awaited at all.
template <class IsCandidate>
bool HierarchicalTransitivePrecedenceExists(IsCandidate isCandidate,
                                            const ZEMBaseUnknown_var& activity,
                                            const IdentitySet& stop) {
  // The first walk finds the candidates cheaply; the second is repeated for each with that
  // candidate spared, so that one found only by entering it as a part of another activity does not
  // count.
  return std::ranges::any_of(Awaited(activity, stop), [&](const ZEMBaseUnknown_var& awaited) {
    return isCandidate(awaited) && Awaited(activity, stop, awaited).Contains(awaited);
  });
}

}  // namespace

// One check can serve several activities in turn, as long as the hierarchy around the parent stays
// the same between them.
PrecedenceCheck::PrecedenceCheck(const ZEMBaseUnknown_var& newParent)
    : _parent(newParent), _above(WithAncestors(newParent)), _below(WithDescendants(newParent)) {}

HRESULT PrecedenceCheck::IsOKForPrecedence(const ZEMBaseUnknown_var& activity) const {
  if (!Answers<ZEMIQPFActivity>(activity) || !Answers<ZEMIQPFActivity>(_parent)) return E_FAIL;
  const ObjectList subtree = WithDescendants(activity);
  return IsAwaitedByParent(activity, subtree) || WaitsForParent(subtree) ? S_FALSE : S_OK;
}

bool PrecedenceCheck::IsAwaitedByParent(const ZEMBaseUnknown_var& activity,
                                        const ObjectList& subtree) const {
  IdentitySet moved(subtree);
  // What a detailed activity shows is not among its descendants.
  for (const auto& father : Answering<ZEMIQPFChildManagement>(subtree)) {
    for (const auto& child : Take(father->GetStoredChildren({}))) moved.Insert(child);
  }
  const auto isMoved = [&moved](const auto& other) { return moved.Contains(other); };
  // Moving an activity under itself or its own descendant is refused at once. The walk up from the
  // parent stops at the first ancestor shared with the activity, because that one already encloses
  // both.
  return isMoved(_parent) || HierarchicalTransitivePrecedenceExists(
                                 isMoved, _parent, IdentitySet(WithAncestors(activity)));
}

bool PrecedenceCheck::WaitsForParent(const ObjectList& subtree) const {
  // Starting from the subtree passes over constraints that move along with it, and each outsider
  // is examined once however many members wait for it.
  IdentitySet seen(subtree);
  for (const ZEMBaseUnknown_var& member : subtree) {
    for (const ZEMBaseUnknown_var& outsider : PredecessorsOf(member)) {
      if (_above.Contains(outsider) || _below.Contains(outsider) || !seen.Insert(outsider))
        continue;
      const IdentitySet itsAncestors(WithAncestors(outsider));
      const auto isWithParent = [&](const ZEMBaseUnknown_var& other) {
        // An ancestor of the parent that also holds the outsider does not count. With parent P and
        // outsider O both in R, O waiting for P or for a child of P blocks the move, while R is
        // ignored.
        return _above.Contains(other) ? !itsAncestors.Contains(other) : _below.Contains(other);
      };
      if (HierarchicalTransitivePrecedenceExists(isWithParent, outsider, _above)) return true;
    }
  }
  return false;
}

}  // namespace zenthra
