/*
 * Converts between UTF-8 and UTF-16 and manages the memory of both text forms. TakeUtf8 and
 * AppendUtf8 handle one character at a time, and the conversions loop over them. A BSTR and a
 * ZEMUnicodeString each keep a small header directly before their characters, in one block, so a
 * pointer to one part leads to the other.
 */
#include "platform/runtime/ZEMUnicodeString.h"

#include <algorithm>
#include <limits>
#include <new>
#include <ostream>
#include <stdexcept>

namespace zenthra {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
/// What TakeUtf8 gives for bytes that are no character.
constexpr char32_t kNoCharacter = 0x110000;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;

// Each half of a surrogate pair has a range of 0x400 units, ten bits' worth.
bool IsSurrogate(char32_t c, char32_t range) { return c >= range && c < range + 0x400; }

/// A lone surrogate is encoded like any other character, so that every wide text round-trips.
void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
    return;
  }
  const int trailing = c < 0x800 ? 1 : c < kFirstSupplementary ? 2 : 3;
  // The shifted constant supplies the lead byte's marker bits, and the cast drops what lies above
  // eight bits. U+20AC has two trailing bytes: the lead is 0xE0 | 0x2 = 0xE2, then come 0x82 and
  // 0xAC.
  text += static_cast<char>(0xFF80U >> trailing | c >> 6 * trailing);
  for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
}

/// Takes one character, or the bytes that are none, off the front of a text that is not empty.
char32_t TakeUtf8(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 0x80 to 0xC1 are trailing bytes or could only start an overlong form; above 0xF4 lies nothing
  // up to U+10FFFF. Only this one byte has been taken.
  if (lead < 0xC2 || lead > 0xF4) return kNoCharacter;

  const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t c = lead & 0x3FU >> trailing;
  for (int i = 0; i < trailing; ++i) {
    // The byte that breaks the sequence is left in the text, as it may start the next character:
    // E2 82 41 gives one kNoCharacter and then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kNoCharacter;
    c = c << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  constexpr char32_t kLeast[] = {0, 0x80, 0x800, kFirstSupplementary};
  // Rejects values that a shorter form could hold: E0 80 80 decodes to 0, below the 0x800 that two
  // trailing bytes require. Surrogates pass, to match AppendUtf8.
  return c < kLeast[trailing] || c > kLastCharacter ? kNoCharacter : c;
}

std::string Narrow(std::u16string_view wide) {
  std::string text;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    char32_t c = wide[i];
    if (IsSurrogate(c, kHighSurrogates) && i + 1 < wide.size() &&
        IsSurrogate(wide[i + 1], kLowSurrogates)) {
      // Joins a pair and skips its second half: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
      // U+1F600.
      c = kFirstSupplementary + ((c - kHighSurrogates) << 10) + (wide[++i] - kLowSurrogates);
    }
    AppendUtf8(text, c);
  }
  return text;
}

}  // namespace

// A BSTR is preceded by its length.

BSTR SysAllocString(std::u16string_view text) {
  if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("too long");
  static_assert(alignof(std::uint32_t) >= alignof(char16_t));
  // The block holds the 32-bit count, the units and a closing zero. The result points past the
  // count, so it reads as ordinary zero-terminated text.
  void* block = ::operator new(sizeof(std::uint32_t) + (text.size() + 1) * sizeof(char16_t));
  auto* copy = reinterpret_cast<BSTR>(::new (block) std::uint32_t(text.size()) + 1);
  *std::ranges::copy(text, copy).out = 0;
  return copy;
}

void SysFreeString(BSTR text) {
  // Steps back over the count to the start of the block, so only a pointer from SysAllocString, or
  // null, may come here.
  if (text) ::operator delete(reinterpret_cast<std::uint32_t*>(text) - 1);
}

std::uint32_t SysStringLen(const char16_t* text) {
  // Reads the count stored before the text; a pointer to other wide text has none there.
  return text ? reinterpret_cast<const std::uint32_t*>(text)[-1] : 0;
}

ZEMUnicodeString::ZEMUnicodeString(std::string_view text) : _shared(Allocate(text, {})) {}

ZEMUnicodeString::ZEMUnicodeString(std::u16string_view text) : ZEMUnicodeString(Narrow(text)) {}

ZEMUnicodeString::Shared* ZEMUnicodeString::Allocate(std::string_view head, std::string_view tail) {
  const std::size_t size = head.size() + tail.size();
  // The empty text has no block, which is what lets empty() test the pointer alone.
  if (size == 0) return nullptr;
  if (size > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("text too long");
  auto* shared =
      ::new (::operator new(sizeof(Shared) + size + 1)) Shared{1, static_cast<std::uint32_t>(size)};
  char* end = std::ranges::copy(head, reinterpret_cast<char*>(shared + 1)).out;
  *std::ranges::copy(tail, end).out = '\0';
  return shared;
}

void ZEMUnicodeString::Free(Shared* shared) { ::operator delete(shared); }

std::u16string ZEMUnicodeString::ToWide() const {
  std::u16string wide;
  for (std::string_view rest = view(); !rest.empty();) {
    const char32_t c = TakeUtf8(rest);
    if (c == kNoCharacter) {
      // One replacement for each run that TakeUtf8 rejects, which may be several bytes.
      wide += static_cast<char16_t>(kReplacementCharacter);
    } else if (c < kFirstSupplementary) {
      wide += static_cast<char16_t>(c);
    } else {
      wide += static_cast<char16_t>(kHighSurrogates + ((c - kFirstSupplementary) >> 10));
      // The low ten bits need no subtraction, since 0x10000 has none of them set. U+1F600 gives
      // D83D and DE00.
      wide += static_cast<char16_t>(kLowSurrogates + (c & 0x3FF));
    }
  }
  return wide;
}

bool ZEMUnicodeString::IsUtf8() const {
  for (std::string_view rest = view(); !rest.empty();) {
    if (TakeUtf8(rest) == kNoCharacter) return false;
  }
  return true;
}

ZEMUnicodeString& ZEMUnicodeString::operator+=(std::string_view tail) {
  ZEMUnicodeString joined;
  // Builds a new block before letting go of the old one, so `tail` may view this very text, and
  // copies that share the old block keep theirs.
  joined._shared = Allocate(view(), tail);
  return *this = std::move(joined);
}

bool ZEMUnicodeString::ReplaceSubString(std::string_view search, std::string_view replacement) {
  const std::size_t position = view().find(search);
  // The empty search needs its own test, because find reports it at position 0.
  if (search.empty() || position == std::string_view::npos) return false;
  *this = str().replace(position, search.size(), replacement);
  return true;
}

ZEMUnicodeString ZEMUnicodeString::ToLower() const {
  std::string lower = str();
  for (char& c : lower) {
    // Bytes of multi-byte characters lie outside A to Z, so changing single bytes leaves them
    // whole.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::ostream& operator<<(std::ostream& stream, const ZEMUnicodeString& text) {
  return stream << text.view();
}

}  // namespace zenthra
