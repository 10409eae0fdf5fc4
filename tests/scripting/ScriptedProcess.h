// A process with two activities, driven by scripts or, where result codes matter, call by call.

#pragma once

#include "platform/documents/ZEMSession.h"
#include "platform/process_interfaces/ZEMIAActivity.h"
#include "tests/support/ScriptTest.h"

namespace zenthra::test {

/// What an operation answered, and its first out-value.
struct Reply {
  HRESULT result;
  VARIANT value;

  IDispatch_var Object() const {
    const auto* object = value.GetIf<IDispatch_var>();
    return object ? *object : nullptr;
  }
};

template <class... Arguments>
Reply Call(const IDispatch_var& object, std::string_view operation, const Arguments&... arguments) {
  DISPID id = 0;
  EXPECT_EQ(object->GetIDsOfNames(operation, id), S_OK) << operation;
  std::vector<VARIANT> results;
  const HRESULT result = object->Invoke(id, std::vector<VARIANT>{VARIANT(arguments)...}, results);
  return {result, results.empty() ? VARIANT() : results.front()};
}

/// The object that an operation hands out.
template <class... Arguments>
IDispatch_var Get(const IDispatch_var& object, std::string_view operation,
                  const Arguments&... arguments) {
  return Call(object, operation, arguments...).Object();
}

inline int Count(const IDispatch_var& collection) {
  return Call(collection, "get_Count").value.AsInteger().value_or(-1);
}

class ScriptedProcess : public ScriptTest {
 protected:
  static IDispatch_var NewProcessDocument() {
    IDispatch_var application;
    ZEMBaseScriptObject().get_Application(Out(application));
    return Get(Get(application, "get_Documents"), "Add", "ZEMProcess");
  }

  static IDispatch_var Add(const IDispatch_var& father, const char* label) {
    const IDispatch_var child = Get(father, "CreateChild", "PhysicalActivity");
    Call(child, "put_Name", label);
    return child;
  }

  /// A new product under "Item" or "Resource".
  IDispatch_var NewProduct(const char* list, const char* number) const {
    return Get(Get(Get(document, "GetItem", list), "get_Products"), "AddNewProduct", number);
  }

  IDispatch_var Start() const { return Get(Get(root, "get_ChildrenActivities"), "Item", 1); }

  /// The script knows `document`, `root`, `a` and `b`, and `names(collection)`, which joins the
  /// names that a loop meets.
  void Script(const std::string& body) {
    Run("local document, root, a, b = ...; local function names(c) local t = {}; "
        "for x in c:Each() do t[#t + 1] = x.Name end; return table.concat(t, ' ') end; " +
            body,
        {document, root, a, b});
  }

  IDispatch_var document = NewProcessDocument();
  IDispatch_var root = Get(document, "GetItem", "Process");
  IDispatch_var a = Add(root, "A");
  IDispatch_var b = Add(root, "B");
};

}  // namespace zenthra::test
