/*
 * Finds a replacement for each link of a paste by asking solver helpers from any library. The
 * helpers are made on first need, sorted by their flags and kept for later links. SolveLink asks
 * the finders, then the fallbacks, then the reporters; ProcessErrors, called last, lets a reporter
 * log its error and throws what was logged. Pasted features reach the resolver of their document
 * through a list of the living ones.
 */
#include "ccp/ZEMEQPFCCPLinkResolver.h"

#include <algorithm>

#include "platform/runtime/Binding.h"
#include "platform/runtime/Immortal.h"
#include "platform/runtime/Walk.h"
#include "platform/runtime/ZEMObject.h"

namespace zenthra {
namespace {

using Helper = ZEMIQPFCCPSolverHelper;

// The pointers own nothing. The constructor adds and the destructor removes, so the list holds
// living resolvers, the newest last.
std::vector<ZEMEQPFCCPLinkResolver*>& LiveResolvers() {
  static Immortal<std::vector<ZEMEQPFCCPLinkResolver*>> resolvers;
  return *resolvers;
}

/// A helper comes from any library, and its errors must not end the paste.
template <class Call>
HRESULT Guarded(Call call) {
  try {
    return call();
  } catch (const ErrorPtr<ZEMError>&) {
    return E_FAIL;
  }
}

unsigned char FlagsOf(Helper& helper) {
  // A helper that fails to give its flags counts as disabled, even if it had already written some.
  unsigned char flags = Helper::kDisabled;
  const HRESULT result = Guarded([&] { return helper.GetSolverFlags(&flags); });
  return SUCCEEDED(result) ? flags : Helper::kDisabled;
}

unsigned char ClassOf(Helper& helper) { return FlagsOf(helper) & Helper::kClassMask; }

}  // namespace

ZEM_IMPLEMENT(ZEMEQPFCCPLinkResolver, Component, ZEMBaseUnknown, "ZEMNull");
ZEM_TIE(ZEMIQPFCCPLinkResolver, ZEMEQPFCCPLinkResolver);

ZEMEQPFCCPLinkResolver::ZEMEQPFCCPLinkResolver(ZEMDocument* target) : _document(target) {
  LiveResolvers().push_back(this);
}

ZEMEQPFCCPLinkResolver::~ZEMEQPFCCPLinkResolver() { std::erase(LiveResolvers(), this); }

ZEMEQPFCCPLinkResolver* ZEMEQPFCCPLinkResolver::GetResolver(ZEMBaseUnknown* document) {
  // Searching from the newest gives a paste that runs inside another in the same document its own
  // resolver.
  for (ZEMEQPFCCPLinkResolver* resolver : Reversed(LiveResolvers())) {
    if (document && resolver->_document == document) return resolver;
  }
  return nullptr;
}

HRESULT ZEMEQPFCCPLinkResolver::SetMode(unsigned char mode) {
  _mode = mode;
  return S_OK;
}

HRESULT ZEMEQPFCCPLinkResolver::BuildHelperList(ZEMDocument* target) {
  std::vector<std::pair<unsigned char, ZEMIQPFCCPSolverHelper_var>> willing;
  for (const ZEMMetaClass* type : ListOfSupportedClass(Helper::MetaObject())) {
    const ZEMIQPFCCPSolverHelper_var helper = Make<ZEMObject>(type->IsA());
    // BeginSolve must come before the flags are read, because a helper may set them there, as
    // SolverHelper does. One that refuses or throws is left out.
    if (helper && SUCCEEDED(Guarded([&] { return helper->BeginSolve(Face(), target); }))) {
      willing.emplace_back(FlagsOf(*helper), helper);
    }
  }
  // This puts the finders first, then the fallbacks, then the reporters.
  std::ranges::stable_sort(willing, {}, [](const auto& entry) { return entry.first; });

  _helpers.clear();
  // An exclusive helper shuts out those of its class that come after it. One variable is enough,
  // since sorting has put helpers of the same class next to each other.
  unsigned char closedClass = Helper::kDisabled;
  for (const auto& [flags, helper] : willing) {
    const unsigned char itsClass = flags & Helper::kClassMask;
    const unsigned char order = flags & Helper::kOrderMask;
    if (itsClass == Helper::kDisabled || itsClass == closedClass || order == Helper::kNever)
      continue;
    _helpers.push_back(helper);
    if (order == Helper::kExclusive) closedClass = itsClass;
  }
  return _helpers.empty() ? E_FAIL : S_OK;
}

HRESULT ZEMEQPFCCPLinkResolver::SolveLink(ZEMBaseUnknown* linked, unsigned char kind,
                                          ZEMDocument* target, ZEMBaseUnknown** oSolution) {
  if (oSolution) *oSolution = nullptr;
  if (!linked || !target || !oSolution) return E_FAIL;
  // The list is built for the first target and then reused. If no helper took part, each further
  // link tries again.
  if (_helpers.empty()) BuildHelperList(target);

  ZEMBaseUnknown_var best;
  unsigned char bestScore = 0;
  for (const ZEMIQPFCCPSolverHelper_var& helper : _helpers) {
    // The flags are read anew for each link, so a helper can withdraw in the middle of a paste.
    const unsigned char itsClass = ClassOf(*helper);
    if (itsClass == Helper::kDisabled) continue;
    const bool isFinder = itsClass == Helper::kFinder;
    // Finders come first, so the first other helper means that all of them have been asked. With
    // an answer in hand, or in the mode for finders only, nobody else is needed.
    if (!isFinder && (best || _mode == kFindersOnly)) break;

    ZEMBaseUnknown_var candidate;
    unsigned char score = 0;
    const HRESULT result = Guarded([&] {
      return helper->GetSolution(Face(), linked, kind, _mode, target, Out(candidate), &score);
    });
    // Scores of 32, 32 and 40 give the first candidate, keep it, then take the third. A score of 0
    // is never enough.
    if (itsClass != Helper::kReporter && result == S_OK && candidate && score > bestScore) {
      best = candidate;
      bestScore = score;
    }
    // All finders compete, but the first fallback or reporter that succeeds ends the search, even
    // when it brings no candidate.
    if (!isFinder && SUCCEEDED(result)) break;
  }
  *oSolution = best.Detach();
  return *oSolution ? S_OK : E_FAIL;
}

HRESULT ZEMEQPFCCPLinkResolver::LogError(ZEMError* error) {
  // The first error is kept and later ones are refused. A null error is refused as well and leaves
  // the place free for a real one.
  if (_error) return E_FAIL;
  _error = error;
  return error ? S_OK : E_INVALIDARG;
}

void ZEMEQPFCCPLinkResolver::NoteLostLink(const ZEMUnicodeString& document, ZEMQPFLinkKind kind) {
  // As a link that nothing resolves, it is not reported in a paste in context.
  if (_mode == kFindersOnly) return;
  // When every link was lost, SolveLink may never have run; without helpers here, ProcessErrors
  // would have no reporter to ask.
  if (_helpers.empty()) BuildHelperList(_document.get());
  const std::pair lost(document, kind);
  if (std::ranges::find(_lostLinks, lost) == _lostLinks.end()) _lostLinks.push_back(lost);
}

void ZEMEQPFCCPLinkResolver::ProcessErrors() {
  for (const ZEMIQPFCCPSolverHelper_var& helper : _helpers) {
    if (ClassOf(*helper) != Helper::kReporter) continue;
    // One reporter that answers S_OK is enough; one that fails or throws hands over to the next.
    if (Guarded([&] { return helper->ReportErrors(Face()); }) == S_OK) break;
  }
  // Reporters log through LogError, so the error can be thrown only after they have run.
  if (_error) ZEMError::Throw(_error);
}

}  // namespace zenthra
