// Linking control connectors of the library's own type, without their faces.

#pragma once

#include "platform/features/ZEMSpecObject.h"

namespace zenthra {

/// Whether the connector is a feature of the late type that the library's control connectors
/// have: its face for ZEMIQPFControlIO is then the library's, and it can do without that face.
bool IsOwnControlConnector(ObjectRef connector);

/// What ZEMIQPFControlIO::LinkTo of such an output does: it refuses, links and notifies alike.
HRESULT LinkControlConnectors(ZEMSpecObject& output, ObjectRef input, ZEMBaseUnknown_var& oFlow);

}  // namespace zenthra
