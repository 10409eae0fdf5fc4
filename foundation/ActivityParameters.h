// The knowledge objects of an activity: its time parameters and its user attributes.
//
// A time is stored in one of two forms: an older attribute that holds a parameter feature, and a
// newer one that holds the number itself. The older one wins where it is set.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMIKvoParm;
ZEM_DECLARE_HANDLE(ZEMIQPFActivity);

/// The parameter behind "SpecifiedBeginning", "SpecifiedCT" or "CalculatedCT", with a reference.
/// E_INVALIDARG for any other name.
ZEM_EXPORT HRESULT GetProcessTimeParameter(ZEMIQPFActivity* activity, const ZEMUnicodeString& name,
                                           ZEMIKvoParm** oParameter);
ZEM_EXPORT HRESULT GetBeginParam(ZEMIQPFActivity* activity, ZEMIKvoParm** oParameter);
ZEM_EXPORT HRESULT GetCycleTimeParam(ZEMIQPFActivity* activity, ZEMIKvoParm** oParameter);
ZEM_EXPORT HRESULT GetCalculatedCycleTimeParam(ZEMIQPFActivity* activity, ZEMIKvoParm** oParameter);

/// A new list of the activity's parameter sets, relation sets, parameters and relations, in that
/// order. Null when it has none.
ZEM_EXPORT ZEMListValZEMBaseUnknown_var* GetActivityAttributes(const ZEMIQPFActivity_var& activity);

/// Moves the times of a container's activities to the newer form, provided that HOV_QPF_NEWLIT is
/// "1". The result is always E_FAIL and means nothing.
ZEM_EXPORT HRESULT MigrationNewLiterals(ZEMBaseUnknown* container, bool unused);

}  // namespace zenthra
