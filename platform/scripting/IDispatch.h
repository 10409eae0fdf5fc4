// The base of every scripting interface: calling an operation by its name.

#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/runtime/Interface.h"

namespace zenthra {

class VARIANT;
ZEM_DECLARE_HANDLE(IDispatch);

/// One object can have many scripting faces: an activity is also the collection of its children.
template <>
inline constexpr bool kKeepsFace<IDispatch> = true;

/// An operation's number within its interface: the interface's own from 1, then its bases'.
using DISPID = int;

inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000E);

class IDispatch : public ZEMBaseUnknown {
  ZEM_INTERFACE(IDispatch, ZEMBaseUnknown);

 public:
  /// The name of the scripting interface of this face.
  virtual const char* GetInterfaceName() = 0;

  /// `name` is as declared, with its "get_" or "put_".
  virtual HRESULT GetIDsOfNames(std::string_view name, DISPID& oId) = 0;

  /// `arguments` are for the operation's in-parameters. Its out-values are appended to `oResults`
  /// in their order; one that the operation leaves unwritten is null, 0 or empty.
  virtual HRESULT Invoke(DISPID id, std::span<const VARIANT> arguments,
                         std::vector<VARIANT>& oResults) = 0;
};

using ZEMBaseDispatch = IDispatch;

/// Hands out the object's face for a scripting interface, with a reference. On E_NOINTERFACE the
/// out-value is null.
template <class Interface, class Base>
HRESULT HandOutAs(ObjectRef object, Base*& oFace) {
  oFace = Handle<Interface>(object.get()).Detach();
  return oFace ? S_OK : E_NOINTERFACE;
}

}  // namespace zenthra
