// The placement of a product relative to another one.

#include "platform/process_interfaces/ZEMIQPFMovable.h"
#include "platform/products/ZEMIMovable.h"
#include "platform/products/ZEMIProduct.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Fatal.h"

namespace zenthra {
namespace {

// Dumps a transformation and hands it on, so each operand can be traced from inside an expression.
ZEMMathTransformation Dumped(const ZEMMathTransformation& transformation) {
  transformation.Dump();
  return transformation;
}

}  // namespace

class ZEMQPFMovable : public ZEMIQPFMovable {
  ZEM_COMPONENT(ZEMQPFMovable);

 public:
  // Gives inverse(reference) * product, or the absolute position when the reference is not
  // movable. With the reference at x = 100 and the product at x = 130, unrotated, the result is x
  // = 30. *oMatrix is written only on success; a reference whose position has no inverse gives
  // E_FAIL.
  HRESULT GetPositionMatrix(ZEMMathTransformation* oMatrix, ZEMBaseUnknown* reference) override {
    auto* product = As<ZEMIMovable>(this);
    if (!product) return E_NOINTERFACE;
    ZEM_ASSERT(oMatrix, "oPositionMatrix");
    ZEMMathTransformation matrix = Dumped(product->GetAbsPosition());
    if (auto* base = As<ZEMIMovable>(reference)) {
      const auto inverse = Dumped(base->GetAbsPosition()).ComputeInverse();
      if (!inverse) return E_FAIL;
      matrix = Dumped(Dumped(*inverse) * matrix);
    }
    *oMatrix = matrix;
    return S_OK;
  }

  HRESULT SetPositionMatrix(const ZEMMathTransformation& matrix,
                            ZEMBaseUnknown* reference) override {
    auto* product = As<ZEMIMovable>(this);
    if (!product) return E_NOINTERFACE;
    auto* base = As<ZEMIMovable>(reference);
    // The reverse of GetPositionMatrix: a reference at x = 100 and a matrix of x = 30 put the
    // product back at x = 130.
    product->SetAbsPosition(Dumped(base ? Dumped(base->GetAbsPosition()) * matrix : matrix));
    return S_OK;
  }

  // Multiplies from the left onto the absolute position. Both calls pass no reference, so reading
  // and writing use the same frame.
  HRESULT ApplyTransformation(const ZEMMathTransformation& transformation) override {
    ZEMMathTransformation placement;
    if (FAILED(GetPositionMatrix(&placement, nullptr))) return E_FAIL;
    return SetPositionMatrix(transformation * placement, nullptr);
  }

  HRESULT GetInstanceName(ZEMUnicodeString& oName) override {
    auto* product = As<ZEMIProduct>(this);
    if (!product) return E_FAIL;
    oName = product->GetInstanceName();
    return S_OK;
  }
};

ZEM_IMPLEMENT(ZEMQPFMovable, DirectExtension, ZEMIQPFMovable, "ASMPRODUCT", "PRODUCT");
ZEM_BOA(ZEMIQPFMovable, ZEMQPFMovable);

}  // namespace zenthra
