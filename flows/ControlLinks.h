// Linking control connectors of the library's own type, without their faces.

#pragma once

#include "platform/features/ZEMSpecObject.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"

namespace zenthra {

/// Whether the connector is a feature of the late type that the library's control connectors
/// have: its face for ZEMIQPFControlIO is then the library's, and it can do without that face.
bool IsOwnControlConnector(ObjectRef connector);

/// What ZEMIQPFControlIO::LinkTo of such an output does: it refuses, links and notifies alike.
HRESULT LinkControlConnectors(ZEMSpecObject& output, ObjectRef input, ZEMBaseUnknown_var& oFlow);

/// The activity that would hold a control flow from the connectors of `from` to those of `to`:
/// their common father. Null when such a link is refused: from a stop node, to a start node, or
/// between activities of different fathers.
ZEMIQPFActivity_var ControlFlowHolder(ObjectRef from, ObjectRef to);

}  // namespace zenthra
