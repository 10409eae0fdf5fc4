// How the objects of an application take part in an export to the exchange format.

#pragma once

#include "platform/exchange/ZEMLightXmlElement.h"
#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMIVexlExportManager;
ZEM_DECLARE_HANDLE(ZEMIVexlNodePatcher);
ZEM_DECLARE_HANDLE(ZEMIVexlStream);

/// Answered by an object that writes itself.
class ZEMIVexlStream : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIVexlStream, ZEMBaseUnknown);

 public:
  virtual HRESULT Stream(ZEMIVexlExportManager* manager) = 0;
  /// The same for a caller who knows the object's father, and the identifier that it was given.
  virtual HRESULT Stream(ZEMIVexlExportManager* manager, ZEMBaseUnknown* father,
                         unsigned fatherId) = 0;
  virtual HRESULT Stream(ZEMIVexlExportManager* manager, ZEMBaseUnknown* father) = 0;

  /// Where the object is written. An empty file stands for the main one.
  virtual HRESULT GetXmlSection(ZEMUnicodeString& oFile, ZEMUnicodeString& oSection) = 0;
};

ZEM_FORWARDER(ZEMIVexlStream, (Stream, 1, HRESULT(ZEMIVexlExportManager*)),
              (Stream, 3, HRESULT(ZEMIVexlExportManager*, ZEMBaseUnknown*, unsigned)),
              (Stream, 2, HRESULT(ZEMIVexlExportManager*, ZEMBaseUnknown*)), (GetXmlSection, 2));

/// The base of the streams that have no use for the father.
class ZEMExtIVexlStream : public ZEMBaseUnknown {
 public:
  virtual HRESULT Stream(ZEMIVexlExportManager* manager) = 0;
  HRESULT Stream(ZEMIVexlExportManager* manager, ZEMBaseUnknown*, unsigned = 0) {
    return Stream(manager);
  }
};

/// Adds to the elements that the product exporter writes.
class ZEMIVexlNodePatcher : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIVexlNodePatcher, ZEMBaseUnknown);

 public:
  /// Called before the first node, so that every export has a patcher as good as new.
  virtual void Reset() = 0;
  /// Called for each reference and instance, in pre-order, once its element is complete.
  virtual HRESULT PatchNode(ZEMBaseUnknown* object, ZEMLightXmlElement element) = 0;
};

}  // namespace zenthra
