#include "foundation/ZEMProcessUtilities.h"

namespace zenthra {

bool ZEMProcessUtilities::_GetJ7Activity = false;

void ZEMProcessUtilities::GetActivityTypeJ7Start() { _GetJ7Activity = true; }
void ZEMProcessUtilities::GetActivityTypeJ7End() { _GetJ7Activity = false; }
void ZEMProcessUtilities::CreateActivityTypeJ7Start() { _GetJ7Activity = true; }
void ZEMProcessUtilities::CreateActivityTypeJ7End() { _GetJ7Activity = false; }

}  // namespace zenthra
