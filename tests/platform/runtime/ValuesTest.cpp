/*
 * Checks text, lists and errors at their edges. The text tests turn UTF-8 into UTF-16 and back and
 * count lengths in the units of each form. The list tests compare searches and edits with
 * positions worked out by hand, counting from 1. The error tests follow an error into a message,
 * into a result code and back, and past a handler for ordinary errors.
 */
#include <gmock/gmock.h>

#include "platform/runtime/Fatal.h"
#include "platform/runtime/List.h"
#include "platform/runtime/ZEMError.h"
#include "platform/runtime/ZEMMsgCatalog.h"

namespace zenthra {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(Text, WideAndNarrowTextRoundTrip) {
  const ZEMUnicodeString text = "aé€\U0001F527";
  EXPECT_EQ(text.ToWide(), u"aé€\U0001F527");
  EXPECT_EQ(ZEMUnicodeString(text.ToWide()), text);

  const std::u16string loneSurrogate{u'x', char16_t{0xD800}, u'y'};
  EXPECT_EQ(ZEMUnicodeString(loneSurrogate).ToWide(), loneSurrogate);
  // Each broken sequence gives one U+FFFD, however long it is: the cut-off E2 82 and the overlong
  // E0 80 80 both count once.
  EXPECT_EQ(ZEMUnicodeString("\xFF|\xE2\x82|\xE0\x80\x80").ToWide(), u"\uFFFD|\uFFFD|\uFFFD");
}

TEST(Text, OnlyBytesThatAreNoCharacterAreNoUtf8) {
  // F4 8F BF BF is U+10FFFF, the last code point, and F4 90 80 80 would be the one after it.
  // U+FFFD itself is valid, so finding it does not mean that bytes were broken.
  const std::pair<std::string_view, bool> cases[] = {
      {"", true},
      {"a\0b", true},
      {"\xEF\xBF\xBD \xF4\x8F\xBF\xBF", true},
      {"x\xED\xA0\x80y", true},  // a lone surrogate, which wide text holds as well
      {"\xFF", false},
      {"\xC3", false},
      {"\xC0\xAF", false},
      {"\xF4\x90\x80\x80", false},
      {"ok\xE2\x82", false},
  };
  for (const auto& [text, isUtf8] : cases) {
    EXPECT_EQ(ZEMUnicodeString(text).IsUtf8(), isUtf8) << testing::PrintToString(text);
  }
}

TEST(Text, ABstrKnowsItsLengthAndHoldsZeros) {
  BSTR text = nullptr;
  // The 15 bytes become 13 units, as the three bytes of the euro sign make one.
  ZEMUnicodeString(std::string_view("before\0after\xE2\x82\xAC", 15)).ConvertToBSTR(&text);
  EXPECT_EQ(SysStringLen(text), 13);
  EXPECT_EQ(text[13], 0);
  EXPECT_EQ(ZEMUnicodeString(text), std::string_view("before\0after\xE2\x82\xAC", 15));
  // A plain pointer carries no length, so its text ends at the first zero.
  const char16_t* plain = text;
  EXPECT_EQ(ZEMUnicodeString(plain), "before");
  SysFreeString(text);
  EXPECT_EQ(SysStringLen(nullptr), 0);
  EXPECT_EQ(ZEMUnicodeString(BSTR()), "");
  SysFreeString(nullptr);
}

TEST(Text, EditingACopyLeavesTheOriginal) {
  const ZEMUnicodeString original = "a.b.c";
  ZEMUnicodeString copy = original;
  EXPECT_FALSE(copy.ReplaceSubString("", "x"));
  EXPECT_TRUE(copy.ReplaceSubString(".", "--"));
  copy += copy;
  EXPECT_EQ(copy, "a--b.ca--b.c");
  EXPECT_EQ(original, "a.b.c");
}

TEST(List, SearchesStayRightWhileTheListGrowsAndIsEdited) {
  ZEMRawCollint list;
  for (int i = 1; i <= 100'000; ++i) {
    ASSERT_EQ(list.Locate(i), 0);
    list.Append(i);
  }
  list.Append(7);
  EXPECT_EQ(list.Locate(7), 7);
  // Takes out the 7 at position 7, which moves the appended one from 100,001 to 100,000.
  EXPECT_EQ(list.RemoveValue(7), 7);
  EXPECT_EQ(list.Locate(7), 100'000);
  list.InsertAt(1, 99'999);
  // The inserted 99,999 now comes first, so the later one goes and the size falls from 100,001 to
  // 100,000.
  list.RemoveDuplicates();
  EXPECT_EQ(list.Size(), 100'000);
  EXPECT_EQ(list.Locate(99'999), 1);
  EXPECT_THROW(list[0], ErrorPtr<ZEMError>);
}

TEST(List, DuplicateRemovalAndSortingKeepTheFirstOfEquals) {
  ZEMRawCollint list{31, 12, 31, 11, 12, 30};
  list.RemoveDuplicates();
  EXPECT_THAT(list, ElementsAre(31, 12, 11, 30));
  list.QuickSort([](int a, int b) { return a / 10 < b / 10; });
  EXPECT_THAT(list, ElementsAre(12, 11, 31, 30));
  // This comparison contradicts itself, so the order is open, but no element may be lost or
  // doubled.
  list.QuickSort([](int, int) { return true; });
  EXPECT_THAT(list, testing::UnorderedElementsAre(12, 11, 31, 30));
}

TEST(Error, ItsMessageComesFromTheCatalogOrElseShowsWhatIsKnown) {
  const ZEMMsgCatalog catalog("Test", {{"Key", "/p2 after /p1"}, {"Key.Advice", "Swap them."}});
  EXPECT_THAT(
      [] {
        // The first value is itself "/p2" and must appear unchanged: inserted values are not
        // searched for placeholders again.
        ZEMError::Throw(MakeError<ZEMInputError>("Key", "Test", {"/p2", "b"}));
      },
      ThrowsMessage<ErrorPtr<ZEMInputError>>(StrEq("b after /p2\nSwap them.")));
  EXPECT_EQ(MakeError<ZEMError>("Other", "Test", {"a"})->GetNLSMessage(), "Other [a]");
}

TEST(Error, AResultCodeCarriesItsOwnErrorThroughSeveralLevels) {
  const auto first = MakeError<ZEMInternalError>("First", "Test");
  const HRESULT code = ZEMError::GetReturn(ZEMErrorSeverity::Failure, first);
  ZEMError::GetReturn(ZEMErrorSeverity::Failure, MakeError<ZEMInternalError>("Second", "Test"));
  EXPECT_TRUE(FAILED(code));
  EXPECT_EQ(ZEMGetLastError(code), first);
  EXPECT_EQ(ZEMError::GetReturn(ZEMErrorSeverity::Failure, ZEMGetLastError(code)), code);
  EXPECT_FALSE(ZEMGetLastError(E_FAIL));
}

TEST(Error, AFatalErrorPassesTheHandlersOfOrdinaryErrors) {
  const auto guarded = [] {
    try {
      ZEM_ASSERT(false, "pointer");
    } catch (const ErrorPtr<ZEMError>&) {
    }
  };
  EXPECT_THAT(guarded, ThrowsMessage<ZEMFatalError>(StrEq("AssertionFailed:pointer")));
}

}  // namespace
}  // namespace zenthra
