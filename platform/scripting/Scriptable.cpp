#include "platform/scripting/Scriptable.h"

namespace zenthra {

ScriptCallExits*& CurrentScriptCallExits() {
  static ScriptCallExits* exits = nullptr;
  return exits;
}

HRESULT DispatchTable::Find(std::string_view name, DISPID& oId) const {
  const auto found =
      std::ranges::find(_operations, name, [](const auto& entry) { return entry.first; });
  if (found == _operations.end()) return DISP_E_UNKNOWNNAME;
  oId = static_cast<DISPID>(found - _operations.begin()) + 1;
  return S_OK;
}

HRESULT DispatchTable::Invoke(IDispatch& face, DISPID id, std::span<const VARIANT> arguments,
                              std::vector<VARIANT>& oResults) const {
  if (id < 1 || id > std::ssize(_operations)) return DISP_E_MEMBERNOTFOUND;
  return _operations[id - 1].second(face, arguments, oResults);
}

}  // namespace zenthra
