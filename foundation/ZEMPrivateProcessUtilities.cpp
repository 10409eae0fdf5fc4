/*
 * Finds start-ups, makes instances of them and reads the names by which catalogs and elements are
 * known. A request either goes straight to the process catalog or names its catalog; in the second
 * case the members of the container serve as a fallback, or as the only source when the catalog is
 * a library. Making an instance always begins with finding its start-up, and a start-up that is
 * not found may come with a success code, so the handle counts and not the code alone.
 */
#include "foundation/ZEMPrivateProcessUtilities.h"

#include <algorithm>

#include "foundation/interfaces/ZEMIQPFInternalProcessCont.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/runtime/Fatal.h"
#include "platform/scripting/Variant.h"

namespace zenthra {
namespace {

ZEMOsmSUHandler ProcessStartUp(const ZEMUnicodeString& name) {
  // Converted once, at the first call, and used for every handler after that.
  static const ZEMUnicodeString catalog = kProcessCatalog;
  return {name, {}, catalog};
}

/// Whether the name holds ".act" in any case. Every new activity asks this of its catalog.
bool IsLibrary(std::string_view catalogName) {
  const auto sameLetter = [](char c, char lower) {
    return (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) == lower;
  };
  // Only a dot can begin it.
  for (std::size_t dot = catalogName.find('.'); dot != std::string_view::npos;
       dot = catalogName.find('.', dot + 1)) {
    // Near the end of the name `rest` is shorter than three letters, which the size check catches.
    // For "my.cat.ACT" the first dot is followed by "cat" and fails, the second by "ACT" and
    // matches; "my.ac" leaves only two letters and does not.
    const std::string_view rest = catalogName.substr(dot + 1, 3);
    if (rest.size() == 3 && sameLetter(rest[0], 'a') && sameLetter(rest[1], 'c') &&
        sameLetter(rest[2], 't')) {
      return true;
    }
  }
  return false;
}

HRESULT RetrieveMemberSU(ZEMISpecObject_var& oStartUp, const ZEMIContainer* container,
                         const ZEMUnicodeString& name, const char* interfaceName) {
  // Without an interface name the search among members fails at once, so a caller that passes null
  // can find start-ups in catalogs only.
  const ZEMMetaClass* interface = interfaceName ? QueryMetaObject(interfaceName) : nullptr;
  if (!container || !interface) return E_FAIL;
  // The name of a type is also a late type, by which the container indexes its members.
  for (const auto& member :
       Answering<ZEMSpecObject>(container->ListMembers(QueryMetaObject(name)))) {
    // The type must be the very one named: a member of a derived type is passed over, as is one
    // that lacks the interface.
    if (member->GetType() != name || !member->FindFace(interface)) continue;
    if (!member->IsAStartUp()) return S_FALSE;
    oStartUp = member;
    return S_OK;
  }
  return E_FAIL;
}

}  // namespace

std::int32_t ZEMPrivateProcessUtilities::ccp_stage = 0;
bool ZEMPrivateProcessUtilities::_useOriginalFeat = true;

HRESULT ZEMPrivateProcessUtilities::RetrievePmdSU(ZEMISpecObject_var& oStartUp,
                                                  const ZEMUnicodeString& startUpName) {
  return ProcessStartUp(startUpName).RetrieveSU(oStartUp);
}

HRESULT ZEMPrivateProcessUtilities::InstanciatePmd(ZEMISpecObject_var& oFeature,
                                                   ZEMIContainer* container,
                                                   const ZEMUnicodeString& instanceName,
                                                   const ZEMUnicodeString& startUpName) {
  ZEM_ASSERT(container, "iContainer");
  return ProcessStartUp(startUpName).Instanciate(oFeature, container, instanceName);
}

HRESULT ZEMPrivateProcessUtilities::RetrieveSU(ZEMISpecObject_var& oStartUp,
                                               ZEMIContainer* container,
                                               const ZEMUnicodeString& startUpName,
                                               const ZEMUnicodeString& clientId,
                                               const ZEMUnicodeString& catalogName,
                                               const char* interfaceName) {
  // Cleared first, because the search among members sets it only when it succeeds. After E_FAIL or
  // S_FALSE the caller then holds null and not an earlier start-up.
  oStartUp = nullptr;
  if (!IsLibrary(catalogName)) {
    const HRESULT result = ZEMOsmSUHandler(startUpName, clientId, catalogName).RetrieveSU(oStartUp);
    if (SUCCEEDED(result)) return result;
  }
  return RetrieveMemberSU(oStartUp, container, startUpName, interfaceName);
}

HRESULT ZEMPrivateProcessUtilities::Instanciate(
    ZEMISpecObject_var& oFeature, ZEMIContainer* container, const ZEMUnicodeString& instanceName,
    const ZEMUnicodeString& startUpName, const ZEMUnicodeString& clientId,
    const ZEMUnicodeString& catalogName, const char* interfaceName) {
  ZEM_ASSERT(container, "iContainer");
  ZEMISpecObject_var startUp;
  const HRESULT result =
      RetrieveSU(startUp, container, startUpName, clientId, catalogName, interfaceName);
  // The handle is tested and not `result`, since RetrieveSU can return S_FALSE, a success code,
  // without a start-up.
  oFeature = startUp ? startUp->Instanciate(instanceName, container) : nullptr;
  ZEM_ASSERT(oFeature, "NULL_var != oObject");
  return result;
}

int ZEMPrivateProcessUtilities::GetFeatLibrary(const ZEMBaseUnknown_var& object,
                                               ZEMUnicodeString& ioLibraryName) {
  const ZEMDocument* document = ZEMSpecGetObjectDocument(object);
  const std::string_view type = document ? document->IsA() : "";
  // An object without a document has an empty type here and leaves the name as it was, so
  // `document` is not null inside the branch.
  if (type == "feat" || type == "ZEMFct") {
    // The file name, as ZEMSplitPath would give it, without building a path for each activity.
    const std::string_view path = document->DisplayName();
    // Without a slash rfind gives npos, and adding 1 wraps round to 0, so the whole path is the
    // name. With "/lib/Steps.act" the last slash is at 4 and the name starts at 5: "Steps.act".
    const std::string_view name = path.substr(path.rfind('/') + 1);
    // Most often the name given is this one already, and an equal text is not made again.
    if (ioLibraryName != name) ioLibraryName = name;
  }
  return 0;
}

int ZEMPrivateProcessUtilities::ExtractFromZEMVariant(const VARIANT& variant, int& oNumber,
                                                      BSTR& oText) {
  // Only the output that matches the return value is written: a number leaves `oText` alone, a
  // text leaves `oNumber` alone, and -1 leaves both.
  if (const std::optional<int> number = variant.AsInteger()) {
    oNumber = *number;
    return 0;
  }
  const auto* text = variant.GetIf<ZEMUnicodeString>();
  if (!text) return -1;
  text->ConvertToBSTR(&oText);
  return 1;
}

HRESULT GetProcessModelStartup(const ZEMISpecObject_var& feature,
                               const ZEMUnicodeString& startUpName, ZEMISpecObject_var& oStartUp) {
  if (!feature || startUpName.empty()) return E_INVALIDARG;
  const ZEMIQPFInternalProcessCont_var container = ContainerOf(feature);
  if (!container) return E_FAIL;
  // From here on `oStartUp` is overwritten, with null when the name is unknown. The earlier
  // returns leave it untouched, so a caller must go by the result.
  oStartUp = container->GetStartUp(startUpName);
  return oStartUp ? S_OK : E_FAIL;
}

}  // namespace zenthra
