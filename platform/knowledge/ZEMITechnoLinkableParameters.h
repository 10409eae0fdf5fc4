// Linking a value from outside to a parameter, by a name that is relative to some root object.
// Names that are handed out are new arrays.

#pragma once

#include "platform/knowledge/ZEMIKvoParm.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMITechnoLinkableParameters);

class ZEMITechnoLinkableParameters : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMITechnoLinkableParameters, ZEMBaseUnknown);

 public:
  /// The roots that lead to a parameter, outermost first.
  using Path = ObjectList;

  /// Who is told of the changes of a parameter.
  struct Listener {
    ZEMBaseUnknown_var subscriber;
    ZEMIKvoParm::Listener onChange;
  };

  /// The name that the last root of the path gives the object; without a path, this root.
  virtual HRESULT GetPathName(Path path, const ZEMBaseUnknown* object, char16_t** oName) = 0;
  virtual HRESULT GetObject(const char16_t* name, const IID& id, void** oObject) = 0;
  virtual HRESULT GetPathObject(const char16_t* name, const IID& id, Path& oPath,
                                void** oObject) = 0;

  virtual HRESULT GetProtocol(char16_t** oProtocol) = 0;
  virtual HRESULT Reserved(void** oReserved) = 0;
  virtual HRESULT GetObjectName(ZEMBaseUnknown* object, char16_t** oName) = 0;
  /// The parameter of that name, queried for `id`. E_FAIL when there is none.
  virtual HRESULT GetObjectFromName(const char16_t* name, const IID& id, void** oObject) = 0;

  /// These two also subscribe the listener to the parameter that they find.
  virtual HRESULT ListenPathObject(const char16_t* name, const IID& id, const Listener& listener,
                                   Path& oPath, void** oObject) = 0;
  virtual HRESULT ListenNamedObject(const char16_t* name, const IID& id, const Listener& listener,
                                    void** oObject) = 0;
};

ZEM_FORWARDER(ZEMITechnoLinkableParameters, (GetPathName, 3), (GetObject, 3), (GetPathObject, 4),
              (GetProtocol, 1), (Reserved, 1), (GetObjectName, 2), (GetObjectFromName, 3),
              (ListenPathObject, 5), (ListenNamedObject, 4));

/// The base of the extensions that make an object such a root: they only name and find.
class ZEM_EXPORT ZEMTechnoRootExt : public ZEMBaseUnknown {
 public:
  using Path = ZEMITechnoLinkableParameters::Path;
  using Listener = ZEMITechnoLinkableParameters::Listener;

  virtual HRESULT GetObjectName(ZEMBaseUnknown* object, char16_t** oName) = 0;
  virtual HRESULT GetObjectFromName(const char16_t* name, const IID& id, void** oObject) = 0;

  HRESULT GetPathName(const Path& path, const ZEMBaseUnknown* object, char16_t** oName);
  HRESULT GetObject(const char16_t* name, const IID& id, void** oObject) {
    return GetObjectFromName(name, id, oObject);
  }
  HRESULT GetPathObject(const char16_t* name, const IID& id, Path& oPath, void** oObject);
  HRESULT ListenPathObject(const char16_t* name, const IID& id, const Listener& listener,
                           Path& oPath, void** oObject);
  HRESULT ListenNamedObject(const char16_t* name, const IID& id, const Listener& listener,
                            void** oObject);
};

}  // namespace zenthra
