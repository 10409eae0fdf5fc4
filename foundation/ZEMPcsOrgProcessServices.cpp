/*
 * Answers yes-or-no questions about objects by HRESULT. Since S_FALSE also passes SUCCEEDED, an
 * answer has to be compared with S_OK.
 */
#include "foundation/ZEMPcsOrgProcessServices.h"

#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIPcsAbstractActivity.h"
#include "platform/features/ZEMISpecObject.h"

namespace zenthra {

HRESULT ZEMPcsOrgProcessServices::IsAnOrgProcess(const ZEMBaseUnknown_var& object) {
  const ZEMISpecObject_var feature = object;
  if (!feature) return E_FAIL;
  return feature->IsSubTypeOf(ZEMQPFUnicodes::OrgProcess) ? S_OK : S_FALSE;
}

HRESULT ZEMPcsOrgProcessServices::IsATopLevelPhysicalActivity(const ZEMBaseUnknown_var& object) {
  // Organisational processes are ruled out before the activity is asked for its process. An E_FAIL
  // from this call is not S_OK and leads on to the check below.
  if (IsAnOrgProcess(object) == S_OK) return S_FALSE;
  const ZEMIPcsAbstractActivity_var activity = object;
  if (!activity) return E_FAIL;
  ZEMBaseUnknown_var process;
  activity->GetProcess(Out(process));
  if (!process) return E_FAIL;
  return process == activity ? S_OK : S_FALSE;
}

}  // namespace zenthra
