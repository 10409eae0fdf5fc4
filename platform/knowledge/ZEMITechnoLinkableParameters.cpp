#include "platform/knowledge/ZEMITechnoLinkableParameters.h"

namespace zenthra {

HRESULT ZEMTechnoRootExt::GetPathName(const Path& path, const ZEMBaseUnknown* object,
                                      char16_t** oName) {
  ZEMBaseUnknown* named = ObjectRef(object).get();
  if (path.empty()) return GetObjectName(named, oName);
  const ZEMITechnoLinkableParameters_var root = path[path.Size()];
  return root ? root->GetObjectName(named, oName) : E_INVALIDARG;
}

HRESULT ZEMTechnoRootExt::GetPathObject(const char16_t* name, const IID& id, Path& oPath,
                                        void** oObject) {
  const HRESULT result = GetObjectFromName(name, id, oObject);
  if (SUCCEEDED(result)) oPath = {GetImpl()};
  return result;
}

HRESULT ZEMTechnoRootExt::ListenPathObject(const char16_t* name, const IID& id,
                                           const Listener& listener, Path& oPath, void** oObject) {
  const HRESULT result = GetPathObject(name, id, oPath, oObject);
  if (FAILED(result) || !listener.onChange) return result;
  if (auto* parameter = As<ZEMIKvoParm>(static_cast<ZEMBaseUnknown*>(*oObject))) {
    parameter->Subscribe(listener.subscriber, listener.onChange);
  }
  return result;
}

HRESULT ZEMTechnoRootExt::ListenNamedObject(const char16_t* name, const IID& id,
                                            const Listener& listener, void** oObject) {
  Path path;
  return ListenPathObject(name, id, listener, path, oObject);
}

}  // namespace zenthra
