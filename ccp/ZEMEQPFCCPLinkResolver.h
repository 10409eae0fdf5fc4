// The link resolver of one paste. It does not search itself: it asks the solver helpers, keeps the
// best answer, and gathers their errors.

#pragma once

#include <vector>

#include "ccp/ZEMIQPFCCPSolverHelper.h"
#include "ccp/ZEMProcessCopyServices.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/runtime/ZEMError.h"

namespace zenthra {

class ZEM_EXPORT ZEMEQPFCCPLinkResolver : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMEQPFCCPLinkResolver);

 public:
  static constexpr unsigned char kAllHelpers = 0;
  static constexpr unsigned char kFindersOnly = 1;

  explicit ZEMEQPFCCPLinkResolver(ZEMDocument* target);
  ZEMEQPFCCPLinkResolver(const ZEMEQPFCCPLinkResolver&) = delete;
  ZEMEQPFCCPLinkResolver& operator=(const ZEMEQPFCCPLinkResolver&) = delete;
  ~ZEMEQPFCCPLinkResolver() override;

  /// That of the latest paste that is running in the document, without a reference, or null.
  static ZEMEQPFCCPLinkResolver* GetResolver(ZEMBaseUnknown* document);

  HRESULT SetMode(unsigned char mode);

  HRESULT SolveLink(ZEMBaseUnknown* linked, unsigned char kind, ZEMDocument* target,
                    ZEMBaseUnknown** oSolution);
  HRESULT LogError(ZEMError* error);

  /// Makes the helpers and puts them in order. E_FAIL when none takes part.
  HRESULT BuildHelperList(ZEMDocument* target);

  /// Lets the reporters report, and throws the first error that was logged, if any.
  void ProcessErrors();

  /// A link into the document that was copied from, which has been closed since and has taken the
  /// product with it: the copy has let the link go. Reported as a link that nothing resolves.
  void NoteLostLink(const ZEMUnicodeString& document, ZEMQPFLinkKind kind);
  /// Each document and kind once, in the order in which they were noted.
  const std::vector<std::pair<ZEMUnicodeString, ZEMQPFLinkKind>>& LostLinks() const {
    return _lostLinks;
  }

 private:
  ZEMIQPFCCPLinkResolver* Face() const { return As<ZEMIQPFCCPLinkResolver>(this); }

  ZEMDocument_var _document;
  unsigned char _mode = kAllHelpers;
  std::vector<ZEMIQPFCCPSolverHelper_var> _helpers;
  ZEMError_var _error;
  std::vector<std::pair<ZEMUnicodeString, ZEMQPFLinkKind>> _lostLinks;
};

}  // namespace zenthra
