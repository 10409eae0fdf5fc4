// Applying a position, and saving and restoring the matrices of its sub-states. A position without
// a matrix is skipped by all of these.

#include <vector>

#include "platform/process_interfaces/ZEMIPcsPosition.h"
#include "platform/products/HOVIState.h"
#include "platform/products/ZEMIMovable.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

class HOVEPositionStateExecutionMgt : public ZEMBaseUnknown {
  ZEM_COMPONENT(HOVEPositionStateExecutionMgt);

 public:
  HRESULT SaveCurrentPositions(const ObjectList& subStates) {
    for (const auto& state : SubStates()) {
      for (auto times = std::ranges::count(subStates, state); times > 0; --times) Save(state);
    }
    return S_OK;
  }

  HRESULT SaveAllCurrentPositions() {
    for (const auto& state : SubStates()) Save(state);
    return S_OK;
  }

  HRESULT RestorePositions(const ObjectList& subStates) {
    for (const auto& [position, matrix] : std::vector(_saved)) {
      for (const auto& wanted : subStates) {
        if (wanted == position) position->SetMatrix(matrix);
      }
    }
    return S_OK;
  }

  HRESULT RestoreAllPositions() {
    for (const auto& [position, matrix] : std::vector(_saved)) position->SetMatrix(matrix);
    return S_OK;
  }

  HRESULT Apply();

  HRESULT ChangeComponentState(ComponentState) override {
    _saved.clear();
    return S_OK;
  }

 private:
  struct Saved {
    ZEMIPcsPosition_var position;
    ZEMMathTransformation matrix;
  };

  ObjectList SubStates() { return Take(HOVIStateMgt_var(this)->GetSubStates()); }
  void Save(const ZEMBaseUnknown_var& state);

  /// It only grows, and is replayed in order, so that the latest matrix of a position wins.
  std::vector<Saved> _saved;
};

ZEM_IMPLEMENT(HOVEPositionStateExecutionMgt, Extension, ZEMBaseUnknown, "QPFPosition");
ZEM_TIE(HOVIStateExecutionMgt, HOVEPositionStateExecutionMgt);

void HOVEPositionStateExecutionMgt::Save(const ZEMBaseUnknown_var& state) {
  if (const ZEMIPcsPosition_var position = state) {
    ZEMMathTransformation matrix;
    if (SUCCEEDED(position->GetMatrix(&matrix))) _saved.push_back({position, matrix});
  } else if (auto* execution = As<HOVIStateExecutionMgt>(state)) {
    execution->SaveAllCurrentPositions();
  }
}

HRESULT HOVEPositionStateExecutionMgt::Apply() {
  const ZEMIPcsPosition_var position = this;
  ZEMMathTransformation matrix;
  if (FAILED(position->GetMatrix(&matrix))) return S_OK;
  matrix.Dump();
  ZEMBaseUnknown_var component;
  ZEMBaseUnknown_var reference;
  position->GetComponent(Out(component));
  position->GetReference(Out(reference));

  auto* moved = As<ZEMIMovable>(component);
  if (!moved) return S_OK;
  // A reference that cannot be loaded counts as none.
  if (Answers<ZEMIMovable>(reference)) {
    moved->SetPosition(matrix, reference);
  } else {
    moved->SetAbsPosition(matrix);
  }
  return S_OK;
}

}  // namespace zenthra
