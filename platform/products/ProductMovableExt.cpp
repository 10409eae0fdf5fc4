// The placement of a product. Each is stored relative to its father, and an occurrence follows its
// definition until it is moved itself.

#include "platform/products/ProductFeature.h"
#include "platform/products/ZEMIMovable.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

// Without a stored list, or with one that is too short, a product stands at the origin of its
// father. AddProduct relies on this when it writes an empty list.
ZEMMathTransformation PlacementOf(const ZEMSpecObject& product) {
  return ZEMMathTransformation::FromCoef(product.GetDoubles(kPlacement))
      .value_or(ZEMMathTransformation());
}

ZEMMathTransformation AbsolutePlacementOf(const ZEMSpecObject* product) {
  ZEMMathTransformation placement;
  // Each father is multiplied from the left: for B in A in R the result grows from B to A * B to R
  // * A * B. A null product gives the identity.
  for (; product; product = product->Father()) placement = PlacementOf(*product) * placement;
  return placement;
}

}  // namespace

class ProductMovableExt : public ZEMIMovable {
  ZEM_COMPONENT(ProductMovableExt);

 public:
  ZEMMathTransformation GetAbsPosition() override { return AbsolutePlacementOf(&FeatureOf(this)); }
  ZEMMathTransformation GetPosition() override { return PlacementOf(FeatureOf(this)); }

  HRESULT SetAbsPosition(const ZEMMathTransformation& position) override {
    // With the father at x = 10, a target of x = 12 is stored as x = 2. The empty reference handle
    // passed below makes SetPosition store the value instead of calling back here.
    const auto intoFather = AbsolutePlacementOf(FatherOf(this)).ComputeInverse();
    return intoFather ? SetPosition(*intoFather * position, {}) : E_FAIL;
  }

  HRESULT SetPosition(const ZEMMathTransformation& position,
                      const ZEMIMovable_var& reference) override {
    // Goes by way of the absolute placement, since the two movables may have different fathers.
    if (reference) return SetAbsPosition(reference->GetAbsPosition() * position);
    if (IsExpired()) return E_FAIL;
    FeatureOf(this).SetDoubles(kPlacement, {position.GetCoef().begin(), position.GetCoef().end()});
    return S_OK;
  }
};

ZEM_IMPLEMENT(ProductMovableExt, DirectCodeExtension, ZEMIMovable, kProductType);
ZEM_BOA(ZEMIMovable, ProductMovableExt);

}  // namespace zenthra
