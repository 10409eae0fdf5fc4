// Lua raises its errors as C++ exceptions, and its protected calls catch every exception. So model
// code runs only inside Guarded, which turns an error into a message and puts a fatal one aside
// until the interpreter has returned.

#include "platform/scripting/LuaEngine.h"

#include <cstdio>
#include <exception>
#include <lua.hpp>
#include <string>
#include <utility>

#include "platform/runtime/ZEMError.h"
#include "platform/scripting/ZEMIABase.h"
#include "platform/scripting/ZEMScriptUtilities.h"

namespace zenthra {
namespace {

/// The metatables of the two kinds of userdata, each of which holds one handle.
constexpr const char* kObject = "zenthra.Object";
constexpr const char* kEnumerator = "zenthra.Enumerator";

struct Interpreter {
  const ScriptRun& run;
  VARIANT& result;
  std::exception_ptr fatal;
};

Interpreter& InterpreterOf(lua_State* lua) {
  return **static_cast<Interpreter**>(lua_getextraspace(lua));
}

template <class T>
void PushHandle(lua_State* lua, Handle<T> handle, const char* metatable) {
  new (lua_newuserdatauv(lua, sizeof handle, 0)) Handle<T>(std::move(handle));
  luaL_setmetatable(lua, metatable);
}

/// Empties the handle rather than destroying it: a finaliser can bring a userdata back.
template <class T>
int ReleaseHandle(lua_State* lua) {
  *static_cast<Handle<T>*>(lua_touserdata(lua, 1)) = nullptr;
  return 0;
}

/// The object at `index`, which is `what` to the member that the script uses.
IDispatch_var CheckObject(lua_State* lua, int index, const char* member,
                          const char* what = "the object") {
  const IDispatch_var object = *static_cast<IDispatch_var*>(luaL_checkudata(lua, index, kObject));
  if (!IsAlive(object)) {
    luaL_error(lua, "%s: %s has been removed or its document closed", member, what);
  }
  return object;
}

void Push(lua_State* lua, const VARIANT& value) {
  luaL_checkstack(lua, 3, nullptr);
  if (const auto* truth = value.GetIf<bool>()) {
    lua_pushboolean(lua, *truth);
  } else if (const auto* real = value.GetIf<double>()) {
    lua_pushnumber(lua, *real);
  } else if (const std::optional<double> integer = value.AsReal()) {
    lua_pushinteger(lua, static_cast<lua_Integer>(*integer));
  } else if (const auto* text = value.GetIf<ZEMUnicodeString>()) {
    lua_pushlstring(lua, text->CastToCharPtr(), text->view().size());
  } else if (const auto* object = value.GetIf<IDispatch_var>()) {
    PushHandle(lua, *object, kObject);
  } else if (const auto* array = value.GetIf<SAFEARRAY>()) {
    lua_newtable(lua);
    for (lua_Integer position = 0; const VARIANT& element : array->elements) {
      Push(lua, element);
      lua_rawseti(lua, -2, ++position);
    }
  } else {
    lua_pushnil(lua);
  }
}

VARIANT ToScalar(lua_State* lua, int index, const char* member, const char* what) {
  switch (lua_type(lua, index)) {
    case LUA_TNIL:
      return {};
    case LUA_TBOOLEAN:
      return VARIANT(lua_toboolean(lua, index) != 0);
    case LUA_TNUMBER:
      if (lua_isinteger(lua, index) && std::in_range<std::int32_t>(lua_tointeger(lua, index))) {
        return static_cast<std::int32_t>(lua_tointeger(lua, index));
      }
      return lua_tonumber(lua, index);
    case LUA_TSTRING: {
      std::size_t size = 0;
      const char* text = lua_tolstring(lua, index, &size);
      return ZEMUnicodeString(std::string_view(text, size));
    }
    default:
      if (luaL_testudata(lua, index, kObject)) {
        return CheckObject(lua, index, member, what);
      }
      return VARIANT::Unreadable();
  }
}

/// A table gives an array of its sequence. Arrays do not nest. `member` and `what` say where the
/// value goes, for the message when it is an object that has gone.
VARIANT ToVariant(lua_State* lua, int index, const char* member, const char* what = "an argument") {
  if (!lua_istable(lua, index)) return ToScalar(lua, index, member, what);
  SAFEARRAY array;
  for (lua_Integer position = 1; lua_rawgeti(lua, index, position) != LUA_TNIL; ++position) {
    array.elements.push_back(ToScalar(lua, -1, member, what));
    lua_pop(lua, 1);
  }
  lua_pop(lua, 1);
  return array;
}

std::string DescribeFailure(HRESULT result) {
  if (const ZEMError_var error = ZEMGetLastError(result)) return error->GetNLSMessage().str();
  const ZEMUnicodeString message = ZEMScriptUtilities::GetAutomationErrorMessage();
  if (!message.empty()) return message.str();
  switch (result) {
    case DISP_E_BADPARAMCOUNT:
      return "wrong number of arguments";
    case DISP_E_TYPEMISMATCH:
      return "an argument has the wrong type";
    case E_INVALIDARG:
      return "invalid argument";
    case E_NOINTERFACE:
      return "the object does not support this";
    case E_NOTIMPL:
      return "not implemented";
    default:
      char text[32];
      std::snprintf(text, sizeof text, "failed (0x%08X)", static_cast<unsigned>(result));
      return text;
  }
}

/// Runs model code, which must not use Lua. A failure becomes a Lua error that names `member`.
template <class Action>
void Guarded(lua_State* lua, const char* member, Action action) {
  std::exception_ptr& fatal = InterpreterOf(lua).fatal;
  std::string failure = "fatal error";
  try {
    // The script may have caught the error that stood for a fatal one.
    if (!fatal) {
      ZEMScriptUtilities::SetAutomationErrorMessage({});
      const HRESULT result = action();
      if (SUCCEEDED(result)) return;
      failure = DescribeFailure(result);
    }
  } catch (const ErrorPtr<ZEMError>& error) {
    failure = error.what();
  } catch (...) {
    fatal = std::current_exception();
  }
  // As luaL_error does, but with the whole of a text that holds a zero.
  const std::string message = member + (": " + failure);
  luaL_where(lua, 1);
  lua_pushlstring(lua, message.data(), message.size());
  lua_concat(lua, 2);
  lua_error(lua);
}

std::optional<DISPID> FindMember(IDispatch& object, std::string_view name) {
  DISPID id = 0;
  return SUCCEEDED(object.GetIDsOfNames(name, id)) ? std::optional(id) : std::nullopt;
}

int RaiseNoMember(lua_State* lua, IDispatch& object, const char* kind, const char* member) {
  return luaL_error(lua, "%s has no %s '%s'", object.GetInterfaceName(), kind, member);
}

/// Passes the values on the stack from `first` on, pushes the results and gives their number.
int Invoke(lua_State* lua, IDispatch& object, DISPID id, const char* member, int first) {
  std::vector<VARIANT> arguments;
  for (int index = first; index <= lua_gettop(lua); ++index) {
    arguments.push_back(ToVariant(lua, index, member));
  }
  std::vector<VARIANT> results;
  Guarded(lua, member, [&] { return object.Invoke(id, arguments, results); });
  for (const VARIANT& result : results) Push(lua, result);
  return static_cast<int>(results.size());
}

/// Its upvalue is the name of the method.
int CallMethod(lua_State* lua) {
  const char* name = lua_tostring(lua, lua_upvalueindex(1));
  const IDispatch_var object = CheckObject(lua, 1, name);
  const std::optional<DISPID> id = FindMember(*object, name);
  return id ? Invoke(lua, *object, *id, name, 2) : RaiseNoMember(lua, *object, "method", name);
}

ZEMIACollection& CheckCollection(lua_State* lua, const char* member) {
  const IDispatch_var object = CheckObject(lua, 1, member);
  auto* collection = dynamic_cast<ZEMIACollection*>(object.get());
  if (!collection) luaL_error(lua, "%s is no collection", object->GetInterfaceName());
  // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn): luaL_error does not return.
  return *collection;
}

/// A collection that does not implement the property has a method of that name instead.
int Count(lua_State* lua) {
  ZEMIACollection& collection = CheckCollection(lua, "Count");
  int count = 0;
  Guarded(lua, "Count", [&] {
    const HRESULT result = collection.get_Count(count);
    const std::optional<DISPID> method = FindMember(collection, "Count");
    if (result != E_NOTIMPL || !method) return result;
    std::vector<VARIANT> results;
    const HRESULT counted = collection.Invoke(*method, {}, results);
    if (!results.empty()) count = results.front().AsInteger().value_or(0);
    return counted;
  });
  lua_pushinteger(lua, count);
  return 1;
}

/// Its upvalue is the enumerator, which may be empty.
int NextElement(lua_State* lua) {
  const auto enumerator =
      *static_cast<Handle<ZEMEnumDisp>*>(luaL_checkudata(lua, lua_upvalueindex(1), kEnumerator));
  IDispatch_var element;
  Guarded(lua, "Each", [&] {
    while (enumerator && enumerator->Next(element) && !IsAlive(element)) continue;
    return S_OK;
  });
  Push(lua, element);
  return 1;
}

int Each(lua_State* lua) {
  ZEMIACollection& collection = CheckCollection(lua, "Each");
  ZEMBaseUnknown_var enumerator;
  Guarded(lua, "Each", [&] { return collection.get__NewEnum(Out(enumerator)); });
  PushHandle(lua, Handle<ZEMEnumDisp>(enumerator), kEnumerator);
  lua_pushcclosure(lua, NextElement, 1);
  return 1;
}

int GetMember(lua_State* lua) {
  const std::string name = luaL_checkstring(lua, 2);
  const IDispatch_var object = CheckObject(lua, 1, name.c_str());
  if (dynamic_cast<ZEMIACollection*>(object.get())) {
    if (name == "Count") return Count(lua);
    if (name == "Each") {
      lua_pushcfunction(lua, Each);
      return 1;
    }
  }
  if (const std::optional<DISPID> getter = FindMember(*object, "get_" + name)) {
    return Invoke(lua, *object, *getter, name.c_str(), 3);
  }
  if (!FindMember(*object, name)) return RaiseNoMember(lua, *object, "member", name.c_str());
  lua_pushcclosure(lua, CallMethod, 1);
  return 1;
}

int SetMember(lua_State* lua) {
  const std::string name = luaL_checkstring(lua, 2);
  const IDispatch_var object = CheckObject(lua, 1, name.c_str());
  const std::optional<DISPID> setter = FindMember(*object, "put_" + name);
  if (!setter) return RaiseNoMember(lua, *object, "writable property", name.c_str());
  return Invoke(lua, *object, *setter, name.c_str(), 3);
}

/// An object is equal to itself through any of its faces.
int AreEqual(lua_State* lua) {
  const auto* a = static_cast<IDispatch_var*>(luaL_testudata(lua, 1, kObject));
  const auto* b = static_cast<IDispatch_var*>(luaL_testudata(lua, 2, kObject));
  lua_pushboolean(lua, a && b && *a == *b);
  return 1;
}

void DefineMetatable(lua_State* lua, const char* name, const luaL_Reg* functions) {
  luaL_newmetatable(lua, name);
  luaL_setfuncs(lua, functions, 0);
  // Keeps scripts from calling the functions with anything else.
  lua_pushstring(lua, name);
  lua_setfield(lua, -2, "__metatable");
  lua_pop(lua, 1);
}

void DefineGlobals(lua_State* lua, const ScriptRun& run) {
  static constexpr luaL_Reg kObjectFunctions[] = {
      {"__index", GetMember}, {"__newindex", SetMember},          {"__len", Count},
      {"__eq", AreEqual},     {"__gc", ReleaseHandle<IDispatch>}, {}};
  static constexpr luaL_Reg kEnumeratorFunctions[] = {{"__gc", ReleaseHandle<ZEMEnumDisp>}, {}};
  luaL_openlibs(lua);
  DefineMetatable(lua, kObject, kObjectFunctions);
  DefineMetatable(lua, kEnumerator, kEnumeratorFunctions);

  IDispatch_var application;
  ZEMBaseScriptObject().get_Application(Out(application));
  Push(lua, application);
  lua_setglobal(lua, "Application");

  Push(lua, SAFEARRAY{{run.arguments.begin(), run.arguments.end()}});
  lua_pushstring(lua, run.path.c_str());
  lua_rawseti(lua, -2, 0);
  lua_setglobal(lua, "arg");
}

int RunProtected(lua_State* lua) {
  auto& [run, result, fatal] = InterpreterOf(lua);
  DefineGlobals(lua, run);
  // Only text: Lua does not check compiled chunks.
  if (luaL_loadfilex(lua, run.path.c_str(), "t") != LUA_OK) return lua_error(lua);
  lua_call(lua, 0, 0);
  if (run.entry.empty()) return 0;

  if (lua_getglobal(lua, run.entry.c_str()) != LUA_TFUNCTION) {
    return luaL_error(lua, "%s: there is no function '%s'", run.path.c_str(), run.entry.c_str());
  }
  for (const VARIANT& parameter : run.parameters) Push(lua, parameter);
  lua_call(lua, static_cast<int>(run.parameters.size()), 1);
  result = ToVariant(lua, lua_gettop(lua), run.entry.c_str(), "its result");
  if (!result.IsUtf8()) {
    return luaL_error(lua, "%s: '%s' gives a text that is not UTF-8", run.path.c_str(),
                      run.entry.c_str());
  }
  return 0;
}

int ErrorToText(lua_State* lua) {
  luaL_tolstring(lua, 1, nullptr);
  return 1;
}

}  // namespace

std::optional<std::string> RunLua(const ScriptRun& run, VARIANT& oResult) {
  Interpreter interpreter{run, oResult, nullptr};
  std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
  lua_State* lua = state.get();
  if (!lua) return "not enough memory";
  *static_cast<Interpreter**>(lua_getextraspace(lua)) = &interpreter;

  std::optional<std::string> failure;
  lua_pushcfunction(lua, ErrorToText);
  lua_pushcfunction(lua, RunProtected);
  if (lua_pcall(lua, 0, 0, 1) != LUA_OK) {
    std::size_t size = 0;
    const char* message =
        lua_type(lua, -1) == LUA_TSTRING ? lua_tolstring(lua, -1, &size) : nullptr;
    failure = message ? std::string(message, size) : "the script failed";
  }
  state.reset();
  if (interpreter.fatal) std::rethrow_exception(interpreter.fatal);
  return failure;
}

}  // namespace zenthra
