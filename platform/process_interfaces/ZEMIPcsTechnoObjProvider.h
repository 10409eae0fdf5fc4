// Lets an application give scripts its own view of an activity. It binds the interface to a late
// type, by whose name scripts ask.

#pragma once

#include "platform/scripting/IDispatch.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIPcsTechnoObjProvider);
ZEM_DECLARE_HANDLE(ZEMIQPFActivity);

class ZEMIPcsTechnoObjProvider : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIPcsTechnoObjProvider, ZEMBaseUnknown);

 public:
  /// `activity` is empty for a logical one.
  virtual HRESULT GetTechnologicalObject(const ZEMIQPFActivity_var& activity,
                                         ZEMBaseDispatch*& oObject) = 0;
};

ZEM_FORWARDER(ZEMIPcsTechnoObjProvider, (GetTechnologicalObject, 2));

}  // namespace zenthra
