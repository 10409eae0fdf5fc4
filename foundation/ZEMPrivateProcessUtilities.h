// How the features of the process model are made, and which of them may be pasted.

#pragma once

#include <cstdint>

#include "platform/features/ZEMISpecObject.h"

namespace zenthra {

class VARIANT;

class ZEM_EXPORT ZEMPrivateProcessUtilities {
 public:
  ZEMPrivateProcessUtilities() = delete;

  /// The start-up of that name in the process catalog.
  static HRESULT RetrievePmdSU(ZEMISpecObject_var& oStartUp, const ZEMUnicodeString& startUpName);

  /// A new instance of a start-up of the process catalog. `container` must not be null.
  static HRESULT InstanciatePmd(ZEMISpecObject_var& oFeature, ZEMIContainer* container,
                                const ZEMUnicodeString& instanceName,
                                const ZEMUnicodeString& startUpName);

  /// The start-up of that name in a catalog. When the catalog does not have it or is a library,
  /// which is any whose name contains ".act", it is sought among the members of `container` that
  /// answer the named interface. There the first of that type decides: S_FALSE when it is no
  /// start-up.
  static HRESULT RetrieveSU(ZEMISpecObject_var& oStartUp, ZEMIContainer* container,
                            const ZEMUnicodeString& startUpName, const ZEMUnicodeString& clientId,
                            const ZEMUnicodeString& catalogName, const char* interfaceName);

  /// A new instance of the start-up that RetrieveSU finds. Not finding one is a fatal error.
  static HRESULT Instanciate(ZEMISpecObject_var& oFeature, ZEMIContainer* container,
                             const ZEMUnicodeString& instanceName,
                             const ZEMUnicodeString& startUpName, const ZEMUnicodeString& clientId,
                             const ZEMUnicodeString& catalogName, const char* interfaceName);

  /// Replaces the name by the file name of the object's document if that is a feature catalog.
  /// Always 0.
  static int GetFeatLibrary(const ZEMBaseUnknown_var& object, ZEMUnicodeString& ioLibraryName);

  /// 0 for an activity that refuses to be pasted and for a control flow from or to one. Anything
  /// else, a negative number too, means that it may be pasted.
  static int IsObjectPastable(const ZEMBaseUnknown_var& object);

  /// Removes the activities below `parent` that refuse to be pasted. What a detailed activity shows
  /// belongs to another document and is left alone. Always 1.
  static int RemoveNotPastableChildren(const ZEMBaseUnknown_var& parent);

  /// Reads the key by which a script names an element: 0 for a number, 1 for a text, which is the
  /// caller's to free, and -1 for anything else.
  static int ExtractFromZEMVariant(const VARIANT& variant, int& oNumber, BSTR& oText);

  /// While false, a container that is itself a feature catalog looks for start-ups in that catalog
  /// rather than in the process catalog. The next start-up that is found sets it again.
  static bool UseOriginalFeat() { return _useOriginalFeat; }
  static void UseOriginalFeat(bool use) { _useOriginalFeat = use; }

  /// How far a cut, copy or paste has come. Only they read and write it.
  static std::int32_t ccp_stage;

 private:
  static bool _useOriginalFeat;
};

/// The start-up of that name, as the container of `feature` finds it.
ZEM_EXPORT HRESULT GetProcessModelStartup(const ZEMISpecObject_var& feature,
                                          const ZEMUnicodeString& startUpName,
                                          ZEMISpecObject_var& oStartUp);

}  // namespace zenthra
