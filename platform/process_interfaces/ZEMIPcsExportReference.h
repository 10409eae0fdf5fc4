// Says which reference product an exported object becomes an instance of.

#pragma once

#include "platform/process_interfaces/ZEMPcsContext.h"
#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMDocument;
ZEM_DECLARE_HANDLE(ZEMIPcsExportReference);

class ZEMIPcsExportReference : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsExportReference, ZEMBaseUnknown);

 public:
  virtual HRESULT IsApplicable(ZEMPcsContext context, bool& oApplicable) = 0;
  /// Gives a reference that exists already, or none; with `create`, one that is made in `target`.
  /// S_FALSE says that it has its components. Where `oDocument` is given, it may be set to another
  /// document in which the components are to be made.
  virtual HRESULT GetReference(ZEMPcsContext context, ZEMDocument* target,
                               ZEMBaseUnknown** oReference, bool create,
                               ZEMDocument** oDocument) = 0;
};

}  // namespace zenthra
