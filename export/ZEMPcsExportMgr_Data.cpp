// Tying the exported instances to their sources, and letting applications carry their data over.

#include <memory>
#include <utility>

#include "export/ZEMPcsExportMgr.h"
#include "platform/process_interfaces/ZEMIPcsExportContainer.h"
#include "platform/process_interfaces/ZEMIPcsExportExtension.h"
#include "platform/process_interfaces/ZEMIPcsExportObject.h"
#include "platform/process_interfaces/ZEMIPcsExportStructure.h"

namespace zenthra {
namespace {

using PairVisitor = std::function<void(ObjectRef source, ObjectRef target)>;

// The two overloads let WalkPairs read children through either interface, so that the walk is
// written only once.
ObjectList ChildrenOf(ZEMIProduct& product) { return product.ListChildren(); }

ObjectList ChildrenOf(ZEMIPcsExportObject& object) {
  ObjectList* children = nullptr;
  object.GetChildren(children);
  return Take(children);
}

/// Visits a source that answers `Source` with its target product and then, in pre-order, the pairs
/// of their children. Children are paired by position, and only where there are equally many.
template <class Source>
void WalkPairs(ObjectRef source, ObjectRef target, bool descend, const PairVisitor& visit) {
  // A stack of its own in place of recursion, so that a deep structure does not use up the call
  // stack.
  std::vector<std::pair<Handle<Source>, ZEMIProduct_var>> pending{{source.get(), target.get()}};
  while (!pending.empty()) {
    const auto [from, to] = Pop(pending);
    // A pair is dropped with its whole subtree when the source does not answer `Source` or the
    // target is no product.
    if (!from || !to) continue;
    visit(from, to);
    if (!descend) continue;
    // Children are listed after the visit, so the pairing sees any change that `visit` has made to
    // them.
    const ObjectList sources = ChildrenOf(*from);
    const ObjectList targets = ChildrenOf(*to);
    if (sources.Size() != targets.Size()) continue;
    // Pushed last to first because the stack gives back the latest: of children 1, 2 and 3, pair 1
    // is visited with its subtree before pair 2.
    for (int position = sources.Size(); position > 0; --position) {
      pending.emplace_back(sources[position], targets[position]);
    }
  }
}

template <class Duplicator>
void DuplicateIfApplicable(ZEMPcsContext context, ObjectRef object, ObjectRef target) {
  // An object without this interface copies nothing: the flag then stays false, which also keeps
  // the null duplicator from being used below.
  const Handle<Duplicator> duplicator = object.get();
  bool isApplicable = false;
  if (duplicator) duplicator->IsApplicable(context, target.get(), isApplicable);
  if (isApplicable) duplicator->Duplicate(context, target.get());
}

void DuplicateProductStructural(ZEMPcsContext context, ObjectRef source, ObjectRef target) {
  DuplicateIfApplicable<ZEMIPcsExportStructure>(context, source, target);
}

void DuplicateProductExtensions(ZEMPcsContext context, ObjectRef source, ObjectRef target) {
  const ZEMSpecObject* feature = As<ZEMSpecObject>(source);
  if (!feature) return;
  for (const ZEMBaseUnknown_var& extension : feature->ListExtensions()) {
    DuplicateIfApplicable<ZEMIPcsExportExtension>(context, extension, target);
  }
}

}  // namespace

bool ZEMPcsExportMgr::RestoreProductData(ZEMPcsContext context, const ObjectList& sources,
                                         const ObjectList& targets, Depth depth) {
  if (sources.empty() || sources.Size() != targets.Size()) return false;
  // Each pass goes over all the pairs before the next begins, so with pairs A and B both trees are
  // mapped before data of A are duplicated. The guard is inside the loop: an error ends the walk
  // of one pair in one pass, and the others still run.
  const auto pass = [&](const char* failure, auto walk, const PairVisitor& visit) {
    for (int position = 1; position <= sources.Size(); ++position) {
      Guarded(failure, [&] {
        walk(sources[position], targets[position], depth == Depth::Recursive, visit);
      });
    }
  };
  pass("Exception thrown when creating the mapping table", WalkPairs<ZEMIPcsExportObject>,
       std::bind_front(&ZEMPcsExportMgr::CreateInstanceMapping, this));
  pass("Exception thrown when transferring the product data", WalkPairs<ZEMIPcsExportObject>,
       std::bind_front(DuplicateProductStructural, context));
  if (_mode == 0) {
    // Here the children come from ZEMIProduct and not from ZEMIPcsExportObject, so this pass may
    // reach other pairs than the two before it.
    pass("Exception thrown when transferring the product extensions", WalkPairs<ZEMIProduct>,
         std::bind_front(DuplicateProductExtensions, context));
  }
  // True says that the lists matched, not that each step succeeded: what Guarded returns is not
  // looked at.
  return true;
}

void ZEMPcsExportMgr::CreateInstanceMapping(ObjectRef source, ObjectRef target) {
  _trace.TraPut("------ AddAssociation -----");
  _instances[source.get()] = target.get();
  TracePath("\tPRC: ", source);
  TracePath("\tPRD: ", target);
}

void ZEMPcsExportMgr::ImportApplicativeData(ZEMPcsContext context, ZEMDocument* target) {
  _trace.TraPut("\t\tImportApplicativeData -->");
  const auto& containers = _process->GetCompoundContainer()->Containers();
  for (const auto& container : Answering<ZEMIPcsExportContainer>(containers)) {
    // One guard for each container, so that an application that throws does not stop the import of
    // the next.
    Guarded("Exception thrown when importing applicative data...", [&] {
      bool isApplicable = false;
      container->IsApplicable(context, isApplicable);
      if (isApplicable) container->ImportData(context, target);
    });
  }
  _trace.TraPut("\t\tImportApplicativeData <--");
}

}  // namespace zenthra
