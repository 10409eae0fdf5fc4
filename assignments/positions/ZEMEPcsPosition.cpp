/*
 * Stores a position as attributes of its feature: a matrix, a name, and links to a component and
 * to an optional reference. Both links go through ReadLink and WriteLink, whose result codes the
 * display name depends on. Setters write the attribute first and then log the change if the
 * document keeps a log. Nothing is cached, so each getter reads the feature as it is now.
 */
#include "assignments/positions/ZEMEPcsPosition.h"

#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/documents/DataManagement.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIQPFMovable.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Fatal.h"

namespace zenthra {
namespace {

constexpr Attribute::Getter kMatrix = Keys::GetKeyQPFPositionMatrix;
constexpr Attribute::Getter kReference = Keys::GetKeyQPFPositionReference;
constexpr Attribute::Getter kComponent = Keys::GetKeyQPFPositionComponent;
constexpr Attribute::Getter kName = Keys::GetKeyQPFPositionPositionName;

}  // namespace

ZEM_IMPLEMENT(ZEMEPcsPosition, DirectExtension, ZEMIPcsPosition, "QPFPosition");
ZEM_BOA(ZEMIPcsPosition, ZEMEPcsPosition);
ZEM_TIE(ZEMIAlias, ZEMEPcsPosition);

// Does nothing when the document has no log. It is called after a successful write, so refused
// changes leave no entry.
void ZEMEPcsPosition::LogChange(Attribute attribute) {
  if (auto* log = As<ZEMKQDMLog1>(ZEMSpecGetObjectDocument(this))) {
    log->LogModification(this, ZEMKQDMLog1::Modification::Attribute,
                         FeatureOf(this).GetAttrKey(attribute)->GetName());
  }
}

HRESULT ZEMEPcsPosition::SetMatrix(ZEMMathTransformation matrix) {
  if (IsExpired()) return E_FAIL;
  FeatureOf(this).SetDoubles(kMatrix, {matrix.GetCoef().begin(), matrix.GetCoef().end()});
  LogChange(kMatrix);
  return S_OK;
}

// Fails when the stored numbers do not make up a matrix, as for a position that was never given
// one; oMatrix is then not written.
HRESULT ZEMEPcsPosition::GetMatrix(ZEMMathTransformation* oMatrix) {
  if (!oMatrix) return E_INVALIDARG;
  const auto stored = ZEMMathTransformation::FromCoef(FeatureOf(this).GetDoubles(kMatrix));
  if (!stored) return E_FAIL;
  *oMatrix = *stored;
  return S_OK;
}

// Each failure has its own code: E_UNEXPECTED for a link that was never set, E_FAIL for one whose
// target cannot be reached, E_NOINTERFACE for a target that is not a movable. In all three cases
// the output is null.
HRESULT ZEMEPcsPosition::ReadLink(Attribute link, ZEMBaseUnknown** oMovable) {
  if (!oMovable) return E_INVALIDARG;
  *oMovable = nullptr;
  const ZEMSpecObject* position = As<ZEMSpecObject>(this);
  ZEM_ASSERT(position, "NULL_var != hThisAttrAccess");
  if (!position->HasValue(link)) return E_UNEXPECTED;
  const ZEMSpecObject* linked = position->GetSpecObject(link);
  if (!linked) return E_FAIL;
  *oMovable = ZEMIQPFMovable_var(linked).Detach();
  // Detach has passed the handle's reference on to the caller, who must release it.
  return *oMovable ? S_OK : E_NOINTERFACE;
}

HRESULT ZEMEPcsPosition::WriteLink(Attribute link, ZEMBaseUnknown* target) {
  if (!FeatureOf(this).SetSpecObject(link, target)) return E_FAIL;
  LogChange(link);
  return S_OK;
}

// Null is a valid value here and removes the link, while SetComponent refuses it.
HRESULT ZEMEPcsPosition::SetReference(ZEMBaseUnknown* reference) {
  if (reference) return WriteLink(kReference, reference);
  FeatureOf(this).Unset(kReference);
  return S_OK;
}

HRESULT ZEMEPcsPosition::GetReference(ZEMBaseUnknown** oReference) {
  return ReadLink(kReference, oReference);
}

HRESULT ZEMEPcsPosition::SetComponent(ZEMBaseUnknown* component) {
  return component ? WriteLink(kComponent, component) : E_INVALIDARG;
}

HRESULT ZEMEPcsPosition::GetComponent(ZEMBaseUnknown** oComponent) {
  return ReadLink(kComponent, oComponent);
}

// Tells a link that was never set from one that is broken: only E_UNEXPECTED gives the caller's
// text, and any other failure gives "(Unresolved)". Changing the codes of ReadLink would change
// the names shown.
ZEMUnicodeString ZEMEPcsPosition::NameOfLinked(Attribute link, const char* whenUnset) {
  ZEMBaseUnknown_var linked;
  const HRESULT result = ReadLink(link, Out(linked));
  if (FAILED(result)) return result == E_UNEXPECTED ? whenUnset : "(Unresolved)";
  ZEMUnicodeString name;
  ZEMIQPFMovable_var(linked)->GetInstanceName(name);
  return name;
}

HRESULT ZEMEPcsPosition::GetDisplayName(ZEMUnicodeString* oName) {
  if (!oName) return E_INVALIDARG;
  GetPositionName(*oName);
  // Only a position without a name gets a composed one, and it is not stored. A component "Robot"
  // without a reference gives "Robot % none"; with neither link set, the result is "(Undefined) %
  // none".
  if (oName->empty()) {
    *oName = NameOfLinked(kComponent, "(Undefined)") + " % " + NameOfLinked(kReference, "none");
  }
  return S_OK;
}

void ZEMEPcsPosition::SetPositionName(const ZEMUnicodeString& name) {
  FeatureOf(this).SetString(kName, name);
  LogChange(kName);
}

// Gives S_OK even for a position without a name, so callers test the text and not the result.
HRESULT ZEMEPcsPosition::GetPositionName(ZEMUnicodeString& oName) {
  oName = GetAlias();
  return S_OK;
}

ZEMUnicodeString ZEMEPcsPosition::GetAlias() { return FeatureOf(this).GetString(kName); }

}  // namespace zenthra
