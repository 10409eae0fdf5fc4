// The named values of an activity specification, which live in memory only.

#include <cstdlib>
#include <memory>

#include "platform/process_interfaces/ZEMIQPFItemAttrMgt.h"
#include "platform/runtime/Binding.h"
#include "platform/scripting/Variant.h"

namespace zenthra {
namespace {

// Expects a VARIANT constructed in memory from malloc, so the destructor runs first and the block
// is freed after it.
void FreeVariant(void* value) {
  if (value) std::destroy_at(static_cast<VARIANT*>(value));
  std::free(value);
}

}  // namespace

class ZEMEQPFItemAttrMgt : public ZEMIQPFItemAttrMgt {
  ZEM_COMPONENT(ZEMEQPFItemAttrMgt);

 public:
  ~ZEMEQPFItemAttrMgt() override { std::ranges::for_each(_values, FreeVariant); }

  // S_OK does not mean that the name was found: for an unknown name the output keeps what the
  // caller put there.
  HRESULT GetAttributeValue(ZEMUnicodeString name, void** oValue) override {
    if (_names.empty() || name.empty()) return E_FAIL;
    if (!oValue) return E_INVALIDARG;
    const int position = _names.Locate(name);
    if (position != 0 && _values[position]) *oValue = _values[position];
    return S_OK;
  }

  // Takes over the variant, which is freed when it is replaced or when this object goes. Passing
  // the pointer already held changes nothing, as freeing it would leave a dead entry in the list.
  HRESULT SetAttributeValue(ZEMUnicodeString name, void** value) override {
    if (name.empty()) return E_FAIL;
    if (!value) return E_INVALIDARG;
    const int position = _names.Locate(name);
    if (position == 0) {
      _names.Append(name);
      _values.Append(*value);
    } else if (void* former = _values[position]; former != *value) {
      _values.Replace(position, *value);
      FreeVariant(former);
    }
    return S_OK;
  }

  HRESULT GetAttributes(TextList& oNames, ZEMRawCollPV& oValues) override {
    oNames = _names;
    oValues = _values;
    return _names.empty() ? E_FAIL : S_OK;
  }

 private:
  // Parallel lists: a name and its value share a position, counted from 1. Position 0 stands for
  // an absent name.
  TextList _names;
  ZEMRawCollPV _values;
};

ZEM_IMPLEMENT(ZEMEQPFItemAttrMgt, Extension, ZEMBaseUnknown, "ActivitySpecification");
ZEM_BOA(ZEMIQPFItemAttrMgt, ZEMEQPFItemAttrMgt);

}  // namespace zenthra
