// Brings files into a process document as products or resources.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFImportContainer);

class ZEMIQPFImportContainer : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFImportContainer, ZEMBaseUnknown, "942CEC01-7BC3-0000-0280-030E21000000");

 public:
  /// S_OK for exactly "pdb", "dev" and "wcl", otherwise E_FAIL.
  virtual HRESULT IsFileTypeImportable(const ZEMUnicodeString& fileType) = 0;

  /// The file becomes a component of "HOVAR_Item" or "HOVAR_Resource". The processes are told even
  /// when the import fails.
  virtual HRESULT AddProducts(const ZEMUnicodeString& path, const ZEMUnicodeString& fileType) = 0;
  virtual HRESULT AddResources(const ZEMUnicodeString& path, const ZEMUnicodeString& fileType) = 0;

  /// `kind` is "PRODUCT" or "RESOURCE"; any other throws. `order` begins with the present positions
  /// of all the listed products in their new order, or else the result is E_INVALIDARG.
  virtual HRESULT ReorderProducts(const ZEMUnicodeString& kind, const ZEMRawCollint& order) = 0;
};

ZEM_FORWARDER(ZEMIQPFImportContainer, (IsFileTypeImportable, 1), (AddProducts, 2),
              (AddResources, 2), (ReorderProducts, 2));

}  // namespace zenthra
