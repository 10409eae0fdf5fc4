// The position list of a physical activity.

#include "foundation/Notify.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/interfaces/ZEMIPcsPositionMgt.h"
#include "platform/features/ZEMSpecObject.h"
#include "platform/process_interfaces/ZEMIPcsPosition.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

// Extends a physical activity with a list of positions, kept in the kPositions attribute of its
// feature. Adding and removing notify after the list has changed. While the attribute has no
// value, both getters give E_FAIL rather than an empty answer.
class ZEMEPcsPositionMgtPA : public ZEMIPcsPositionMgt {
  ZEM_COMPONENT(ZEMEPcsPositionMgtPA);

 public:
  HRESULT AddPosition(ZEMIPcsPosition* position) override {
    if (!FeatureOf(this).Append(kPositions, position)) return E_FAIL;
    Notify(QPFPositionAdded, this, position);
    return S_OK;
  }

  HRESULT GetPosition(int index, ZEMIPcsPosition** oPosition) override {
    if (!oPosition) return E_INVALIDARG;
    if (!FeatureOf(this).HasValue(kPositions)) return E_FAIL;
    // The outcome of the query is not passed on, so S_OK alone does not tell that the entry was a
    // position; look at *oPosition too.
    QueryInto(FeatureOf(this).GetSpecObject(kPositions, index), oPosition);
    return S_OK;
  }

  HRESULT GetNumberOfPositions(int* oCount) override {
    if (!oCount) return E_INVALIDARG;
    if (!FeatureOf(this).HasValue(kPositions)) return E_FAIL;
    *oCount = FeatureOf(this).GetListSize(kPositions);
    return S_OK;
  }

  HRESULT RemovePosition(ZEMIPcsPosition* position) override {
    if (IsExpired()) return E_FAIL;
    // Null stands for all of them: it empties the list instead of taking out one entry.
    if (position) {
      FeatureOf(this).RemoveElement(kPositions, position);
    } else {
      FeatureOf(this).EmptyList(kPositions);
    }
    Notify(QPFActivityModified, this);
    return S_OK;
  }

 private:
  static constexpr Attribute::Getter kPositions = Keys::GetKeyPhysicalActivityLstPositions;
};

ZEM_IMPLEMENT(ZEMEPcsPositionMgtPA, DirectExtension, ZEMIPcsPositionMgt, "PhysicalActivity");
ZEM_BOA(ZEMIPcsPositionMgt, ZEMEPcsPositionMgtPA);

}  // namespace zenthra
