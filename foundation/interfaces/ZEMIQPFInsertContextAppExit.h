// An exit for extensions of a product that enters a context from another document.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIProduct);
ZEM_DECLARE_HANDLE(ZEMIQPFInsertContextAppExit);

class ZEMIQPFInsertContextAppExit : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFInsertContextAppExit, ZEMBaseUnknown,
                "9F9DCF22-E827-4EE9-8148-B20A00DB67CE");

 public:
  /// `match` is what stands for `product` in the document that it has entered.
  virtual HRESULT ProcessMatchingProduct(const ZEMIProduct_var& product,
                                         const ZEMIProduct_var& match) = 0;
};

ZEM_FORWARDER(ZEMIQPFInsertContextAppExit, (ProcessMatchingProduct, 2));

}  // namespace zenthra
