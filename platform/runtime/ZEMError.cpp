/*
 * Builds the texts of errors from message catalogs and carries an error to its handler in one of
 * two ways. Throwing goes through the virtual `raise`, so that the exception has the pointer type
 * of the error's own class. Returning puts the error in a short list of recent ones and gives out
 * a code, by which ZEMGetLastError finds it again while it is still listed.
 */
#include "platform/runtime/ZEMError.h"

#include <deque>
#include <exception>
#include <string>

#include "platform/runtime/Binding.h"
#include "platform/runtime/Fatal.h"
#include "platform/runtime/Immortal.h"
#include "platform/runtime/ZEMMsgCatalog.h"

namespace zenthra {
namespace {

constexpr std::string_view kCatalog = "ZEMRuntime";

const ZEMMsgCatalog kMessages(kCatalog,
                              {{"NullHandle",
                                "An operation was called on an object that does not exist."},
                               {"OutOfRange", "There is no position /p1 in a list of /p2."}});

/// The errors most recently turned into result codes.
class ReturnedErrors {
 public:
  static ReturnedErrors& Instance() {
    static Immortal<ReturnedErrors> errors;
    return *errors;
  }

  HRESULT CodeFor(const ZEMError_var& error) {
    // An error that passes through several GetReturn calls keeps its first code and takes up one
    // place.
    for (const auto& [code, known] : _recent) {
      if (known == error) return code;
    }
    if (_recent.size() == kKept) _recent.pop_front();
    // The count wraps after 65,536 codes, from 0xA004FFFF back to 0xA0040000. With only 32 errors
    // kept, the earlier holder of a code has left the list by then.
    return _recent.emplace_back(static_cast<HRESULT>(kFirstCode + _count++), error).first;
  }

  ZEMError_var Find(HRESULT result) const {
    for (const auto& [code, error] : _recent) {
      if (code == result) return error;
    }
    return nullptr;
  }

 private:
  static constexpr std::size_t kKept = 32;
  static constexpr std::uint32_t kFirstCode = 0xA0040000;

  std::deque<std::pair<HRESULT, ZEMError_var>> _recent;
  std::uint16_t _count = 0;
};

}  // namespace

ZEM_IMPLEMENT(ZEMError, Component, ZEMBaseUnknown);
ZEM_IMPLEMENT(ZEMInputError, Component, ZEMError);
ZEM_IMPLEMENT(ZEMInternalError, Component, ZEMError);

ZEMError* ZEMError::CloneSelf() const { return new ZEMError(*this); }

void ZEMError::raise() { throw ErrorPtr<ZEMError>(this); }

void ZEMError::GetErrorTable(int& oCount, const ZEMErrorTableEntry*& oTable) const {
  oCount = 0;
  oTable = nullptr;
}

// The catalog and the parameters stay as they are, so the new key is looked up in the same
// catalog.
ZEMError* ZEMError::Setup(std::string_view key, std::uint32_t number) {
  _key = key;
  _number = number;
  return this;
}

ZEMUnicodeString ZEMError::GetNLSRequest() const {
  // Number 7 without a key, with the parameter "A", gives "Error 7 [A]"; the key "OutOfRange" with
  // "9" and "4" gives "OutOfRange [9] [4]".
  ZEMUnicodeString bare = _key.empty() ? "Error " + std::to_string(_number) : _key;
  for (const ZEMUnicodeString& parameter : _parameters) bare = bare + " [" + parameter + "]";
  return ZEMMsgCatalog::BuildMessage(_catalog, _key, _parameters, bare);
}

ZEMUnicodeString ZEMError::GetNLSDiagnostic() const {
  return ZEMMsgCatalog::BuildMessage(_catalog, _key + ".Diagnostic", _parameters);
}

ZEMUnicodeString ZEMError::GetNLSAdvice() const {
  return ZEMMsgCatalog::BuildMessage(_catalog, _key + ".Advice", _parameters);
}

ZEMUnicodeString ZEMError::GetNLSMessage() const {
  ZEMUnicodeString message = GetNLSRequest();
  for (const ZEMUnicodeString& line : {GetNLSDiagnostic(), GetNLSAdvice()}) {
    if (!line.empty()) message = message + "\n" + line;
  }
  return message;
}

ZEMUnicodeString ZEMError::GetNLSSource() const {
  return _key + ", " + GetSourceFileName() + ":" + std::to_string(GetSourceLineNumber());
}

void ZEMError::Throw(const ZEMError_var& error, std::source_location where) {
  error->_where = where;
  error->raise();
  std::terminate();  // The compiler does not trust [[noreturn]] on a virtual function.
}

HRESULT ZEMError::GetReturn(ZEMErrorSeverity severity, const ZEMError_var& error,
                            std::source_location where) {
  // Severity is tested first, so a tolerated error gives S_OK even when the handle is null. A
  // failure without an error gives E_FAIL, for which ZEMGetLastError finds nothing.
  if (severity == ZEMErrorSeverity::Tolerated) return S_OK;
  if (!error) return E_FAIL;
  // A place that is already known is kept, so returning the error further up does not hide where
  // it began. Throw, in contrast, replaces it.
  if (error->_where.line() == 0) error->_where = where;
  return ReturnedErrors::Instance().CodeFor(error);
}

ZEMError_var ZEMGetLastError(HRESULT result) { return ReturnedErrors::Instance().Find(result); }

void ThrowErrorNullVar() { ZEMError::Throw(MakeError<ZEMInternalError>("NullHandle", kCatalog)); }

void ThrowErrorOutOfRange(int position, int size) {
  // Position first, then size: the order in which the text uses /p1 and /p2.
  ZEMError::Throw(MakeError<ZEMInternalError>("OutOfRange", kCatalog,
                                              {std::to_string(position), std::to_string(size)}));
}

void ThrowFatalError(const char* text, std::source_location where) {
  throw ZEMFatalError(text, where);
}

}  // namespace zenthra
