// Creates the products of a manufacturing bill of material.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIProduct);
ZEM_DECLARE_HANDLE(ZEMIQPFMBOMFactory);

/// Without a father the result is a new reference product, otherwise its instance under the father.
/// It is empty when the document has no product container.
class ZEMIQPFMBOMFactory : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFMBOMFactory, ZEMBaseUnknown, "80559C66-954D-0000-0280-020B5B000000");

 public:
  virtual ZEMIProduct_var CreateMBOMProduct(const ZEMIProduct_var& father) = 0;
  virtual ZEMIProduct_var CreateProductSetup(const ZEMIProduct_var& father) = 0;
};

ZEM_FORWARDER(ZEMIQPFMBOMFactory, (CreateMBOMProduct, 1), (CreateProductSetup, 1));

}  // namespace zenthra
