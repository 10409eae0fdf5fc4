// The reporter of a paste: it lists the links that nothing could resolve in one error.

#include <string>

#include "ccp/SolverHelper.h"
#include "ccp/ZEMEQPFCCPLinkResolver.h"
#include "ccp/ZEMProcessCopyServices.h"
#include "platform/products/ZEMIProduct.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

// Never offers a product. It gathers one line of text for each unresolved link while the paste
// runs, and logs them together when the resolver asks for the errors.
class ZEMEQPFCCPErrorHelper : public SolverHelper {
  ZEM_COMPONENT(ZEMEQPFCCPErrorHelper);

 public:
  ZEMEQPFCCPErrorHelper() : SolverHelper(ZEMIQPFCCPSolverHelper::kReporter) {}

  HRESULT GetSolution(ZEMIQPFCCPLinkResolver*, ZEMBaseUnknown* linked, unsigned char kind,
                      unsigned char, ZEMDocument*, ZEMBaseUnknown**, unsigned char* oScore) {
    auto* product = As<ZEMIProduct>(linked);
    if (!product || !oScore) return E_FAIL;
    Add(product->GetPartNumber().str(), kind);
    *oScore = kScore;
    // S_FALSE counts as success, so the resolver asks no further reporter about this link and it
    // is gathered once. A failure, as for something that is no product, passes the link on to the
    // next one.
    return S_FALSE;
  }

  HRESULT ReportErrors(ZEMIQPFCCPLinkResolver* resolver) {
    const ZEMIQPFCCPLinkResolver_var face = resolver;
    // These links never came through GetSolution, since no product was left to ask about.
    if (const auto* own = ImplementerAs<ZEMEQPFCCPLinkResolver>(face)) {
      for (const auto& [document, kind] : own->LostLinks()) {
        Add("a product of " + document.str() + " (closed)", kind);
      }
    }
    // Without a message nothing is logged, but S_OK still tells the resolver that the reporting is
    // done.
    if (!_message.empty()) Log(resolver, "CCPReLinkError", _message + ".\n");
    return S_OK;
  }

 private:
  // The first call writes the heading and later ones a comma, each followed by its own line. The
  // full stop comes only when the text is logged.
  void Add(const std::string& product, unsigned char kind) {
    // Callers match on this wording.
    _message += _message.empty() ? "\nNo match were found in the current document for :" : ",";
    _message += "\n  => " + product + " used by Activity (unknown) as ";
    if (kind == QPFItemLink) _message += "an item";
    if (kind == QPFResourceLink) _message += "a resource";
  }

  std::string _message;
};

ZEM_IMPLEMENT(ZEMEQPFCCPErrorHelper, Extension, ZEMBaseUnknown, "QPFCCPErrorHelper");
ZEM_TIE(ZEMIQPFCCPSolverHelper, ZEMEQPFCCPErrorHelper);

}  // namespace zenthra
