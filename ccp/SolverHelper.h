// What the library's two solver helpers have in common.

#pragma once

#include "ccp/ZEMIQPFCCPSolverHelper.h"
#include "foundation/ZEMQPFErrors.h"

namespace zenthra {

// Holds the flags by which the resolver sorts and selects a helper. The derived class gives its
// class bits, and BeginSolve joins the ordinary order to them.
class SolverHelper : public ZEMBaseUnknown {
 public:
  HRESULT BeginSolve(ZEMIQPFCCPLinkResolver*, ZEMDocument*) {
    _flags = _class | ZEMIQPFCCPSolverHelper::kOrdinary;
    return S_OK;
  }

  HRESULT GetSolverFlags(unsigned char* oFlags) const {
    if (!oFlags) return E_FAIL;
    *oFlags = _flags;
    return S_OK;
  }

 protected:
  // The resolver takes only a higher score than its best so far, so between equal scores the
  // helper asked first wins.
  static constexpr unsigned char kScore = 32;

  explicit SolverHelper(unsigned char itsClass) : _class(itsClass) {}

  static void Log(ZEMIQPFCCPLinkResolver* resolver, std::string_view key, ZEMUnicodeString text) {
    if (!resolver) return;
    resolver->LogError(MakeError<ZEMInternalError>(key, kStringsCatalog, {std::move(text)}).get());
  }

 private:
  unsigned char _class;
  // The class shows only once BeginSolve has replaced this value.
  unsigned char _flags = 0xFF;
};

}  // namespace zenthra
