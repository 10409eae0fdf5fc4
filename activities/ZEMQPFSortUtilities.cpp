/*
 * Reorders a list of children by a criterion that their parent holds, and keeps that criterion and
 * a sort index for each activity. DoQuickSort first checks the process-wide setting, then asks the
 * parent for its criterion, builds one key per child and refills the same list in key order. The
 * extension at the end supplies both values: it loads them when it is constructed, its setters
 * change memory only, and SaveSort must be called to write them to the feature.
 */
#include "activities/ZEMQPFSortUtilities.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "activities/ActivityAttributes.h"
#include "platform/process_interfaces/ZEMIActivityDocMapping.h"
#include "platform/process_interfaces/ZEMIQPFConfigName.h"
#include "platform/process_interfaces/ZEMIQPFSort.h"
#include "platform/process_interfaces/ZEMIQPFTreeTabSettingAtt2.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/ZEMObject.h"

namespace zenthra {
namespace {

// A range test, so the sorting criteria must stay contiguous between these two enumerators; one
// added outside them would count as no sorting.
int ValidCriterion(int criterion) {
  const bool sorts = criterion >= ZEMIQPFSort::BySortIndex && criterion <= ZEMIQPFSort::Numeric;
  return sorts ? criterion : ZEMIQPFSort::NoSort;
}

// The defaulted comparison goes through the fields in the order of their declaration, so moving a
// field changes the sorting. Names that differ only in case tie on the lower-case form and are
// then ordered by their exact spelling.
struct SortKey {
  bool isSortable = false;  ///< What is not comes first.
  double number = 0;
  ZEMUnicodeString lowerCaseName;
  ZEMUnicodeString name;

  auto operator<=>(const SortKey&) const = default;
};

SortKey KeyOf(const ZEMIQPFAbstractActivity_var& activity, int criterion) {
  auto* sort = As<ZEMIQPFSort>(activity);
  if (!activity || (criterion == ZEMIQPFSort::BySortIndex && !sort)) return {};
  ZEMUnicodeString name;
  ZEMQPFSortUtilities::GetActivityName(activity, name);
  double number = 0;
  if (criterion == ZEMIQPFSort::BySortIndex) sort->GetSortIndex(&number);
  // As "%le" reads it: after any white space, a sign, a decimal or hexadecimal number.
  if (criterion == ZEMIQPFSort::Numeric) number = std::strtod(name.CastToCharPtr(), nullptr);
  // A name such as "nan" reads as not-a-number, which is unordered against every number and would
  // break the consistent order that the sort requires; it counts as 0.
  return {true, std::isnan(number) ? 0 : number, name.ToLower(), name};
}

}  // namespace

int ZEMQPFSortUtilities::_ProcessOrder = 0;

void ZEMQPFSortUtilities::GetActivityName(const ZEMIQPFAbstractActivity_var& activity,
                                          ZEMUnicodeString& oName) {
  auto* configuration = As<ZEMIQPFConfigName>(activity);
  oName = configuration ? configuration->GetConfigName() : ZEMUnicodeString();
  if (oName.empty() && activity) oName = activity->GetLabel();
}

HRESULT ZEMQPFSortUtilities::DoQuickSort(const ZEMBaseUnknown_var& parent,
                                         ObjectList*& ioChildren) {
  ZEM_ASSERT(ioChildren, "iListResult");
  static bool hasReadSetting = false;
  if (!hasReadSetting) {
    const ZEMIQPFTreeTabSettingAtt2_var settings =
        ZEMInstantiateComponent("ZEMQPFTreeTabSettingCtrl");
    // Stays false when the controller is missing or the read fails, so the next call tries again.
    hasReadSetting = settings && SUCCEEDED(settings->GetDisplayProcessOrder(_ProcessOrder));
  }
  if (_ProcessOrder == 0) return S_FALSE;
  auto* sort = As<ZEMIQPFSort>(parent);
  if (!sort) return E_FAIL;
  int criterion = ZEMIQPFSort::NoSort;
  sort->GetSortCriteria(&criterion);
  if (ValidCriterion(criterion) == ZEMIQPFSort::NoSort) return S_FALSE;

  std::vector<std::pair<SortKey, ZEMBaseUnknown_var>> keyed;
  for (const auto& child : *ioChildren) keyed.emplace_back(KeyOf(child, criterion), child);
  // Children with equal keys, such as all those that are not sortable, keep their former order.
  std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });
  // The pairs still hold the children, so emptying the list does not lose them.
  ioChildren->RemoveAll();
  for (const auto& [key, child] : keyed) ioChildren->Append(child);
  return S_OK;
}

class ZEMEQPFSort : public ZEMIQPFSort {
  ZEM_COMPONENT(ZEMEQPFSort);

 public:
  /// The stored values apply only to an activity that the host maps to a document.
  ZEMEQPFSort() {
    // Three outcomes: an unmapped activity does not sort, a mapped one loads what is stored, and
    // with any other mode the defaults stay, which are BySortIndex and index 0.
    const int mode = MappingModeOf(this);
    if (mode == ZEMIActivityDocMapping::NotMapped) _criterion = NoSort;
    if (mode != ZEMIActivityDocMapping::Mapped) return;
    const ZEMSpecObject& feature = FeatureOf(this);
    if (const auto* key = feature.GetAttrKey(Attribute(kCriterion))) {
      _criterion = ValidCriterion(feature.GetInteger(key));
    }
    _index = feature.GetDouble(Attribute(kIndex));
  }

  HRESULT GetSortCriteria(int* oCriteria) override { return Give(_criterion, oCriteria); }
  // Takes any number as it is. One outside the known criteria is given back by GetSortCriteria,
  // but DoQuickSort treats it as no sorting and SaveSort stores it as NoSort.
  HRESULT SetSortCriteria(int criteria) override { return Give(criteria, &_criterion); }
  HRESULT GetSortIndex(double* oIndex) override { return Give(_index, oIndex); }
  HRESULT SetSortIndex(double index) override { return Give(index, &_index); }

  HRESULT SaveSort() override {
    ZEMSpecObject& feature = FeatureOf(this);
    feature.SetInteger(feature.AddAttribute(kCriterion, tk_integer), ValidCriterion(_criterion));
    feature.SetDouble(feature.AddAttribute(kIndex, tk_double), _index);
    return S_OK;
  }

 private:
  static constexpr std::string_view kCriterion = "sort_criteria";
  static constexpr std::string_view kIndex = "sort_index";

  template <class T>
  static HRESULT Give(T value, T* oPlace) {
    if (!oPlace) return E_INVALIDARG;
    *oPlace = value;
    return S_OK;
  }

  int _criterion = BySortIndex;
  double _index = 0;
};

ZEM_IMPLEMENT(ZEMEQPFSort, Extension, ZEMBaseUnknown, "Activity");
ZEM_BOA(ZEMIQPFSort, ZEMEQPFSort);

}  // namespace zenthra
