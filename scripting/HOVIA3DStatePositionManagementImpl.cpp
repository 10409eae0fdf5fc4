// How scripts create, list and delete the positions of a process document.

#include <string>

#include "assignments/positions/ZEMQPFPositionServices.h"
#include "foundation/interfaces/ZEMIQPFPosition_Object.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/frame/Visualization.h"
#include "platform/process_interfaces/HOVIA3DStatePosition.h"
#include "platform/process_interfaces/HOVIA3DStatePositionManagement.h"
#include "platform/process_interfaces/HOVIA3DStatePositions.h"
#include "platform/process_interfaces/ZEMIPcsPosition.h"
#include "platform/process_interfaces/ZEMIQPFMovable.h"
#include "scripting/Collections.h"

namespace zenthra {
namespace {

ZEMUnicodeString DisplayName(const ZEMIPcsPosition_var& position) {
  ZEMUnicodeString name;
  position->GetDisplayName(&name);
  return name;
}

ZEMBaseUnknown_var ComponentOf(const ZEMIPcsPosition_var& position) {
  ZEMBaseUnknown_var component;
  position->GetComponent(Out(component));
  return component;
}

std::string InstanceName(ZEMIQPFMovable& product) {
  ZEMUnicodeString name;
  product.GetInstanceName(name);
  return name.str();
}

}  // namespace

/// It is empty once its document is closed.
class HOVIA3DStatePositionsImpl : public ZEMBaseCollection {
  ZEM_COMPONENT(HOVIA3DStatePositionsImpl);

 public:
  /// The positions of one component or, given none, all.
  HOVIA3DStatePositionsImpl(ObjectRef document, ZEMIQPFMovable_var component)
      : _document(document), _component(std::move(component)) {}

  HRESULT get_Parent(ZEMBaseDispatch*& oParent) override {
    return HandOutElement<HOVIA3DStatePositionManagement>(_document.Lock(), oParent);
  }

  HRESULT GetItem(const BSTR& name, ZEMBaseDispatch*& oItem) override {
    return NamedItemOf<HOVIA3DStatePosition>(Positions(), name, DisplayName, oItem);
  }

  HRESULT get_Name(BSTR& oName) { return HandOutText(HOVIA3DStatePositions::ClassName(), oName); }
  HRESULT get_Count(int& oCount) { return CountOf(Positions(), oCount); }

  HRESULT get__NewEnum(IUnknown*& oEnumerator) {
    return EnumeratorOf<HOVIA3DStatePosition>(Positions(), oEnumerator);
  }

  /// Unlike the other collections, it gives E_FAIL for an index that cannot be read.
  HRESULT Item(const VARIANT& index, HOVIA3DStatePosition*& oPosition) {
    return HandOutElement<HOVIA3DStatePosition>(FindByIndex(Positions(), index, DisplayName),
                                                oPosition);
  }

 private:
  const CachedFeatures::Features& Positions() {
    return _positions.Get([this] {
      ObjectList* all = nullptr;
      ZEMQPFPositionServices::GetAllPositions(_document.Lock().get(), &all);
      ObjectList positions = Take(all);
      positions.RemoveIf([this](const ZEMIPcsPosition_var& position) {
        return !position || (_component && ComponentOf(position) != _component);
      });
      return positions;
    });
  }

  Weak<ZEMDocument> _document;
  ZEMIQPFMovable_var _component;
  CachedFeatures _positions;
};

ZEM_IMPLEMENT(HOVIA3DStatePositionsImpl, Component, ZEMBaseUnknown);
ZEM_SCRIPT_TIE(HOVIA3DStatePositions, HOVIA3DStatePositionsImpl);

class HOVIA3DStatePositionManagementImpl : public ZEMBaseObject {
  ZEM_COMPONENT(HOVIA3DStatePositionManagementImpl);

 public:
  HRESULT CreateAbsolutePosition(ZEMBaseDispatch* component, HOVIA3DStatePosition*& oPosition) {
    return CreatePosition(component, nullptr, oPosition);
  }

  HRESULT CreatePosition(ZEMBaseDispatch* component, ZEMBaseDispatch* reference,
                         HOVIA3DStatePosition*& oPosition) {
    auto* moved = As<ZEMIQPFMovable>(component);
    auto* base = As<ZEMIQPFMovable>(reference);
    if (!moved) return E_FAIL;
    if (!_creationDocument) _creationDocument = Weak<ZEMDocument>(ZEMSpecGetObjectDocument(moved));
    const ZEMDocument_var document = _creationDocument.Lock();
    if (!document) return E_FAIL;

    ZEMIQPFPosition_Object_var position;
    ZEMQPFPositionServices::CreatePosition(nullptr, base, moved, Out(position), document.get());
    if (!position) return E_FAIL;
    ZEMIPcsPosition_var(position)->SetPositionName(NewName(*moved, base));
    Redraw(moved);
    ZEMQPFPositionServices::RefreshPositionContainerInPPR(ContainerOf(position), document.get(),
                                                          ZEMQPFPositionServices::kAfterAddition);
    return HandOutAs<HOVIA3DStatePosition>(position, oPosition);
  }

  HRESULT DeletePosition(ZEMBaseDispatch* position) {
    if (!Answers<ZEMIPcsPosition>(position)) return E_FAIL;
    LifeCycleObject_var(position)->remove(0);
    return S_OK;
  }

  HRESULT GetAllPositions(HOVIA3DStatePositions*& oPositions) {
    return QueryInto(Make<HOVIA3DStatePositionsImpl>(this, nullptr), &oPositions);
  }

  HRESULT GetPositionsOfProduct(ZEMBaseDispatch* product, HOVIA3DStatePositions*& oPositions) {
    oPositions = nullptr;
    const ZEMIQPFMovable_var component = product;
    if (!component) return E_FAIL;
    return QueryInto(Make<HOVIA3DStatePositionsImpl>(this, component), &oPositions);
  }

 private:
  /// It ends in the number of positions, so that a name can come again after a deletion.
  std::string NewName(ZEMIQPFMovable& component, ZEMIQPFMovable* reference) const {
    const std::size_t count = ZEMQPFPositionServices::CountPositions(*As<ZEMDocument>(this));
    return "Pos_" + InstanceName(component) + "_" + (reference ? InstanceName(*reference) : "Abs") +
           "_" + std::to_string(count);
  }

  /// That of the first component. While it is open it takes every position, wherever the later
  /// components lie.
  Weak<ZEMDocument> _creationDocument;
};

ZEM_IMPLEMENT(HOVIA3DStatePositionManagementImpl, Extension, ZEMBaseUnknown, "ZEMProcess");
ZEM_SCRIPT_TIE(HOVIA3DStatePositionManagement, HOVIA3DStatePositionManagementImpl);

}  // namespace zenthra
