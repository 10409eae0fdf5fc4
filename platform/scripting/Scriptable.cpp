/*
 * Finds an interface's operations by name and calls them by number, and holds the one pointer to
 * the host's exits. A number is the position in the table plus 1, so 0 is never valid, and it
 * changes when operations are reordered.
 */
#include "platform/scripting/Scriptable.h"

#include <string>

#include "platform/scripting/ScriptErrors.h"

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
  // The model holds UTF-8, and any other bytes would turn into other characters on the way.
  const auto wrong = std::ranges::find_if_not(arguments, &VARIANT::IsUtf8);
  // Refused before the operation runs. The message counts from 1, so a bad second argument is
  // reported as 2.
  if (wrong != arguments.end()) {
    return ScriptFailure("NotUtf8", {std::to_string(wrong - arguments.begin() + 1)});
  }
  return _operations[id - 1].second(face, arguments, oResults);
}

}  // namespace zenthra
