// The link resolver of one paste. It does not search itself: it asks the solver helpers, keeps the
// best answer, and gathers their errors.

#pragma once

#include <vector>

#include "ccp/ZEMIQPFCCPSolverHelper.h"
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

 private:
  ZEMIQPFCCPLinkResolver* Face() const { return As<ZEMIQPFCCPLinkResolver>(this); }

  ZEMDocument_var _document;
  unsigned char _mode = kAllHelpers;
  std::vector<ZEMIQPFCCPSolverHelper_var> _helpers;
  ZEMError_var _error;
};

}  // namespace zenthra
