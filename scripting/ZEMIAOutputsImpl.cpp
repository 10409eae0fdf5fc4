// The items that an activity puts out, for scripts: the default items of its product outputs.

#include "platform/process_interfaces/ZEMIAItem.h"
#include "platform/process_interfaces/ZEMIAOutputs.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "scripting/Collections.h"
#include "scripting/Names.h"

namespace zenthra {

class ZEMIAOutputsImpl : public ZEMBaseCollection {
  ZEM_COMPONENT(ZEMIAOutputsImpl);

 public:
  HRESULT get_Parent(ZEMBaseDispatch*&) override { return E_NOTIMPL; }
  HRESULT GetItem(const BSTR&, ZEMBaseDispatch*&) override { return E_NOTIMPL; }
  HRESULT get_Name(BSTR&) { return E_NOTIMPL; }
  HRESULT get_Count(int&) { return E_NOTIMPL; }
  HRESULT get__NewEnum(IUnknown*&) { return E_NOTIMPL; }

  HRESULT Add(ZEMBaseDispatch* given, ZEMBaseDispatch*& oItem) {
    oItem = nullptr;
    const ZEMIQPFItem_var item = given;
    if (!item || !Answers<ZEMIQPFItemMgt>(this) || Items().Contains(item)) return S_FALSE;
    const ZEMIQPFProductIO_var output = Flows()->CreateProductOutput(item);
    if (!output) return S_FALSE;
    output->SetDefaultItem(item);
    return HandBack(given, oItem);
  }

  HRESULT Remove(ZEMBaseDispatch* given, ZEMBaseDispatch*& oItem) {
    oItem = nullptr;
    const ZEMIQPFItem_var item = given;
    if (!item) return E_FAIL;
    for (const auto& output : Answering<ZEMIQPFProductIO>(Flows()->GetProductOutputs(item))) {
      output->SetDefaultItem({});
      Flows()->RemoveProductIO(output);
    }
    return HandBack(given, oItem);
  }

  HRESULT Count(int& oCount) { return CountOf(Items(), oCount); }

  HRESULT Item(const VARIANT& index, ZEMIAItem*& oItem) {
    if (!index.IsReadable()) return E_INVALIDARG;
    if (!index.AsInteger() && !index.GetIf<ZEMUnicodeString>()) return E_FAIL;
    const ZEMBaseUnknown_var item = FindByIndex(Items(), index, ItemLabel);
    return item ? HandOutAs<ZEMIAItem>(item, oItem) : S_OK;
  }

 private:
  ZEMIQPFFlowMgt_var Flows() const { return this; }

  ObjectList Items() const {
    ObjectList items;
    for (const auto& output : Answering<ZEMIQPFProductIO>(Flows()->GetProductOutputs({}))) {
      if (const ZEMIQPFItem_var item = output->GetDefaultItem()) items.Append(item);
    }
    return items;
  }
};

ZEM_IMPLEMENT(ZEMIAOutputsImpl, Extension, ZEMBaseUnknown, "Activity");
ZEM_SCRIPT_TIE(ZEMIAOutputs, ZEMIAOutputsImpl);

}  // namespace zenthra
