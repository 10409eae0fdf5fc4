// One way of resolving the links of a paste. Any library may bind this interface to a late type of
// its own: the resolver makes one object of each such type for each paste.

#pragma once

#include "ccp/ZEMIQPFCCPLinkResolver.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFCCPSolverHelper);

class ZEMIQPFCCPSolverHelper : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFCCPSolverHelper, ZEMBaseUnknown);

 public:
  /// The flags of a helper are its class and, in the low six bits, its order within that class.
  static constexpr unsigned char kFinder = 0x00;    ///< Asked for every link.
  static constexpr unsigned char kFallback = 0x40;  ///< Asked while there is no candidate.
  static constexpr unsigned char kDisabled = 0x80;
  static constexpr unsigned char kReporter = 0xC0;  ///< Told of the links that stay unresolved.
  static constexpr unsigned char kClassMask = 0xC0;

  static constexpr unsigned char kExclusive = 0;  ///< No other helper of the class is asked.
  static constexpr unsigned char kOrdinary = 32;
  static constexpr unsigned char kNever = 63;
  static constexpr unsigned char kOrderMask = 63;

  /// A helper that fails here takes no part in the paste.
  virtual HRESULT BeginSolve(ZEMIQPFCCPLinkResolver* resolver, ZEMDocument* target) = 0;
  virtual HRESULT GetSolverFlags(unsigned char* oFlags) = 0;
  /// S_OK offers a candidate, with a reference. The highest score wins, and 0 never does.
  virtual HRESULT GetSolution(ZEMIQPFCCPLinkResolver* resolver, ZEMBaseUnknown* linked,
                              unsigned char kind, unsigned char mode, ZEMDocument* target,
                              ZEMBaseUnknown** oCandidate, unsigned char* oScore) = 0;
  /// Called on reporters when the paste ends, until one gives S_OK.
  virtual HRESULT ReportErrors(ZEMIQPFCCPLinkResolver* resolver) = 0;
};

ZEM_FORWARDER(ZEMIQPFCCPSolverHelper, (BeginSolve, 2), (GetSolverFlags, 1), (GetSolution, 7),
              (ReportErrors, 1));

}  // namespace zenthra
