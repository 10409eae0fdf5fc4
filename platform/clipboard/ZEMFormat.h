// Clipboard formats. The format of a paste tells the pasting code what to carry over.

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/runtime/List.h"

namespace zenthra {

/// A format registers itself under its name for as long as it lives.
class ZEM_EXPORT ZEMFormat {
 public:
  explicit ZEMFormat(const char* name);
  ZEMFormat(const ZEMFormat&) = delete;
  ZEMFormat& operator=(const ZEMFormat&) = delete;
  virtual ~ZEMFormat();

  /// Null for an unknown name.
  static const ZEMFormat* GetRegisteredFormat(std::string_view name);

  virtual const char* Name() const { return _name.c_str(); }
  /// Non-zero when the format counts as the one of that name.
  virtual int Match(const char* name) const { return name && _name == name; }

  /// What a user is shown. At first the name.
  const ZEMUnicodeString& GetFullName() const { return _fullName; }
  void SetFullName(const ZEMUnicodeString& fullName) { _fullName = fullName; }

 private:
  std::string _name;
  ZEMUnicodeString _fullName;
};

using FormatList = List<const ZEMFormat*>;

/// The formats of those names that are registered, each once.
ZEM_EXPORT FormatList RegisteredFormats(std::initializer_list<std::string_view> names);

/// No format matches nothing.
inline bool Matches(const ZEMFormat* format, const char* name) {
  return format && format->Match(name) != 0;
}

/// The platform's own formats that the containers of other libraries name.
inline constexpr const char* kLinkFormat = "ZEMLink";
inline constexpr const char* kDescriptionFormat = "ZEMDescriptionFormat";
inline constexpr const char* kSpecificationFormat = "ZEMIA_SPEC";

/// Says that a format carries features. The clipboard stays in memory, so no file is ever written.
class ZEM_EXPORT ZEMSystemSpecFileFormat {
 public:
  explicit ZEMSystemSpecFileFormat(const ZEMFormat*) {}
  virtual ~ZEMSystemSpecFileFormat() = default;
};

}  // namespace zenthra
