/*
 * Drives the scripting bridge from both ends: a C++ component is offered to Lua scripts, and the
 * tests look at what a script returns or which error comes out. RunScript writes a body into a
 * file, hands its Main function a new Shelf and gives back one string for success and failure
 * alike. Shelf's methods serve the tests by echoing values, expiring objects and failing in chosen
 * ways. A fatal error leaves RunScript as a C++ exception instead of a string.
 */
#include <gmock/gmock.h>

#include "platform/runtime/Fatal.h"
#include "platform/runtime/ZEMError.h"
#include "platform/scripting/ZEMIABase.h"
#include "platform/scripting/ZEMScriptUtilities.h"
#include "tests/support/Sandbox.h"

namespace zenthra {

class ZEMIAShelf : public ZEMIACollection {
  ZEM_INTERFACE(ZEMIAShelf, ZEMIACollection);

 public:
  virtual HRESULT get_Width(double& oWidth) = 0;
  virtual HRESULT put_Width(double width) = 0;
  virtual HRESULT Add(int count, ZEMIAShelf*& oLast) = 0;
  virtual HRESULT Echo(const VARIANT& value, VARIANT& oValue, VARIANT_BOOL& oIsReadable) = 0;
  virtual HRESULT Discard(ZEMIAShelf* shelf) = 0;
  virtual HRESULT Fail(const BSTR& how) = 0;
  virtual HRESULT get_Label(BSTR& oLabel) = 0;
  virtual HRESULT put_Label(const BSTR& label) = 0;
};

// The number beside a method counts its parameters, inputs and outputs together: Echo has one
// input and two outputs, so 3.
ZEM_SCRIPTABLE(ZEMIAShelf, (get_Width, 1), (put_Width, 1), (Add, 2), (Echo, 3), (Discard, 1),
               (Fail, 1), (get_Label, 1), (put_Label, 1));

class Shelf : public ZEMBaseObject {
  ZEM_COMPONENT(Shelf);

 public:
  HRESULT get_Count(int& oCount) {
    oCount = _shelves.Size();
    return S_OK;
  }
  HRESULT get__NewEnum(IUnknown*& oEnumerator) {
    oEnumerator = new ZEMEnumDisp(_shelves, ZEMIAShelf::MetaObject());
    return S_OK;
  }
  HRESULT get_Width(double& oWidth) {
    oWidth = _width;
    return S_OK;
  }
  HRESULT put_Width(double width) {
    _width = width;
    return S_OK;
  }
  /// Leaves a gap before each new shelf.
  HRESULT Add(int count, ZEMIAShelf*& oLast) {
    // Each round adds a null and a shelf, so Add(2) on a new shelf gives a Count of 4, with
    // shelves at positions 2 and 4.
    for (int i = 0; i < count; ++i) _shelves.AppendAll(ObjectList{nullptr, Make<Shelf>()});
    // The list counts from 1, so its size is the position of the last shelf. For a count of 0
    // oLast is left alone, and the script sees nil.
    return count == 0 ? S_FALSE : HandOutAs<ZEMIAShelf>(_shelves[_shelves.Size()], oLast);
  }
  HRESULT Echo(const VARIANT& value, VARIANT& oValue, VARIANT_BOOL& oIsReadable) {
    oValue = value;
    oIsReadable = ToVariantBool(value.IsReadable());
    return S_OK;
  }
  HRESULT Discard(ZEMIAShelf* shelf) {
    // The shelf stays in the list that holds it and only its use ends, so a script can go on
    // holding an expired object.
    shelf->Expire();
    return S_OK;
  }
  HRESULT Fail(const BSTR& how) {
    const ZEMUnicodeString text(how);
    // An ordinary error, a fatal one and a plain E_FAIL with a message set beforehand each take a
    // different way out.
    if (text == "throw") ZEMError::Throw(MakeError<ZEMInputError>("Thrown", ""));
    ZEM_ASSERT(text != "fatal", "shelf");
    ZEMScriptUtilities::SetAutomationErrorMessage(text);
    return E_FAIL;
  }
  HRESULT get_Label(BSTR& oLabel) { return HandOutText(_label, oLabel); }
  HRESULT put_Label(const BSTR& label) {
    _label = ZEMUnicodeString(label);
    return S_OK;
  }

 private:
  ObjectList _shelves;
  double _width = 0;
  ZEMUnicodeString _label;
};

ZEM_IMPLEMENT(Shelf, Component, ZEMBaseUnknown);
ZEM_SCRIPT_TIE(ZEMIAShelf, Shelf);

namespace test {
namespace {

using testing::HasSubstr;

/// Runs `body` as a function of a new shelf. Gives its result, or the message of its failure.
std::string RunScript(const std::string& body) {
  const TemporaryDirectory directory;
  directory.Write("test.lua", "function Main(shelf)\n" + body + "\nend");
  const VARIANT shelf = IDispatch_var(Handle<ZEMIAShelf>(Make<Shelf>()));
  VARIANT result;
  const HRESULT code =
      ZEMScriptUtilities::ExecuteScript(directory.Path(), "test.lua", result, "Main", {&shelf, 1});
  return SUCCEEDED(code) ? result.ToText().str() : ZEMGetLastError(code)->GetNLSMessage().str();
}

TEST(Lua, ReachesPropertiesMethodsAndCollections) {
  // The loop meets two elements although the count is 4, because it passes over the gaps. Echo's
  // two outputs arrive as two results. A Lua function cannot be read as a value, yet echoing print
  // succeeds and merely reports false.
  EXPECT_EQ(RunScript(R"(
    shelf.Width = 3
    assert(shelf.Width == 3.0 and shelf.Name == "Shelf")
    assert(shelf:Add(0) == nil)
    local last, seen = shelf:Add(2), {}
    for each in shelf:Each() do seen[#seen + 1] = each end
    assert(#shelf == 4 and shelf.Count == 4 and #seen == 2 and seen[2] == last and seen[1] ~= last)
    local array, readable = shelf:Echo({1, 2.5, "x\0y", true, last})
    assert(readable and math.type(array[1]) == "integer" and array[2] == 2.5)
    assert(array[3] == "x\0y" and array[4] == true and array[5] == last)
    assert(select(2, shelf:Echo(print)) == false)
    return 42)"),
            "42");
}

TEST(Lua, EveryMisuseIsAnErrorThatNamesThePlace) {
  // 2^40 is whole but too large for an int. The dot in shelf.Add(1) passes 1 where the object
  // belongs. The message "stale" of a failure caught by pcall must not turn up in the next one.
  // "end end" leaves an end over, while "end Main = nil do" stays valid Lua but takes Main away
  // before it is called.
  const std::pair<const char*, const char*> cases[] = {
      {"shelf:Add()", "test.lua:2: Add: wrong number of arguments"},
      {"shelf:Add(1.5)", "Add: an argument has the wrong type"},
      {"shelf:Add(2^40)", "Add: an argument has the wrong type"},
      {"shelf.Width = 'wide'", "Width: an argument has the wrong type"},
      {"shelf:Discard(3)", "Discard: an argument has the wrong type"},
      {"shelf.Add(1)", "test.lua:2: bad argument #1"},
      {"return shelf.Height", "test.lua:2: ZEMIAShelf has no member 'Height'"},
      {"shelf.Count = 1", "has no writable property 'Count'"},
      {"shelf:Fail('it is full')", "test.lua:2: Fail: it is full"},
      {"pcall(shelf.Fail, shelf, 'stale'); shelf:GetItem('x')", "GetItem: failed (0x80004005)"},
      {"shelf:Fail('throw')", "Fail: Thrown"},
      {"error({})", "table"},
      {"end end", "test.lua:2:"},
      {"end Main = nil do", "there is no function 'Main'"},
  };
  for (const auto& [body, message] : cases)
    EXPECT_THAT(RunScript(body), HasSubstr(message)) << body;
}

TEST(Lua, AnyUseOfAnObjectThatHasGoneNamesTheMember) {
  const std::pair<const char*, const char*> cases[] = {
      {"return s.Width", "test.lua:3: Width: the object"},
      {"s.Width = 1", "test.lua:3: Width: the object"},
      {"s:Add(1)", "test.lua:3: Add: the object"},
      {"return s.Count", "test.lua:3: Count: the object"},
      {"return #s", "test.lua:3: Count: the object"},
      {"return s:Item(1)", "test.lua:3: Item: the object"},
      {"for each in s:Each() do end", "test.lua:3: Each: the object"},
      {"shelf:Discard(s)", "test.lua:3: Discard: an argument"},
      {"shelf:Echo({1, s})", "test.lua:3: Echo: an argument"},
      {"return s", "Main: its result"},
  };
  for (const auto& [use, message] : cases) {
    const std::string body = std::string("local s = shelf:Add(1); shelf:Discard(s)\n") + use;
    EXPECT_THAT(RunScript(body),
                HasSubstr(std::string(message) + " has been removed or its document closed"))
        << use;
  }
}

TEST(Lua, TextsPassWholeAndOnlyAsUtf8) {
  // The last text of the first loop is empty, so an empty label afterwards proves that a refused
  // text was not stored. In a table, one bad text is enough to refuse the call.
  EXPECT_EQ(RunScript(R"(
    for _, text in ipairs({"before\0after", "\0", "\u{D800}", "\u{10FFFF}\u{FFFD}", ""}) do
      shelf.Label = text
      assert(shelf.Label == text, text)
      assert(shelf:Echo({text})[1] == text, text)
    end
    for _, text in ipairs({"\xFF", "a\xC3", "\xC0\xAF", "\xF4\x90\x80\x80"}) do
      local set, message = pcall(function() shelf.Label = text end)
      assert(not set and message:find("Label: Argument 1 holds a text that is not UTF%-8"), text)
      set, message = pcall(shelf.Echo, shelf, {"fine", text})
      assert(not set and message:find("Echo: Argument 1 holds a text that is not UTF%-8"), text)
      assert(shelf.Label == "")
    end
    return "done")"),
            "done");
  // The length is given because the literal alone would end at the zero.
  EXPECT_THAT(RunScript("return 'id\\0tail'"), testing::StrEq(std::string("id\0tail", 7)));
  EXPECT_THAT(RunScript("shelf:Fail('why\\0not')"), HasSubstr(std::string("Fail: why\0not", 13)));
  EXPECT_THAT(RunScript("return {'id', 'a\\xFF'}"),
              HasSubstr("test.lua: 'Main' gives a text that is not UTF-8"));
}

TEST(Lua, AScriptCannotSwallowAFatalError) {
  // pcall catches Lua errors and would let the script go on to return 'fine'; the fatal error has
  // to pass through it and out of ExecuteScript.
  EXPECT_THROW(RunScript("pcall(shelf.Fail, shelf, 'fatal'); return 'fine'"), ZEMFatalError);
}

}  // namespace
}  // namespace test
}  // namespace zenthra
