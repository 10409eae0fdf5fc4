// Errors that a user must see. An error is either thrown, or returned inside a result code.
//
//   try { ... } catch (const ErrorPtr<ZEMInputError>& error) { Show(error->GetNLSMessage()); }

#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <source_location>
#include <span>
#include <string>

#include "platform/runtime/List.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMError);

/// A message that is known by number rather than by key.
struct ZEMErrorTableEntry {
  std::uint32_t number;
  const char* key;
};

enum class ZEMErrorType { Undefined = 0, Fatal = 1, Critical = 2, Warning = 3, Information = 4 };

enum class ZEMErrorSeverity { Tolerated = 1, Failure = 2 };

class ZEM_EXPORT ZEMError : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMError);

 public:
  explicit ZEMError(std::uint32_t number) : _number(number) {}
  ZEMError(std::uint32_t number, std::string_view key, std::string_view catalog)
      : _number(number), _key(key), _catalog(catalog) {}
  ZEMError(std::string_view key, std::string_view catalog) : ZEMError(0, key, catalog) {}

  /// A new error of the same class and content, with a reference for the caller.
  virtual ZEMError* CloneSelf() const;
  /// Throws the error in the ErrorPtr of its class.
  [[noreturn]] virtual void raise();
  virtual void GetErrorTable(int& oCount, const ZEMErrorTableEntry*& oTable) const;
  ZEMError* Setup(std::string_view key, std::uint32_t number);

  std::uint32_t GetId() const { return _number; }
  const std::string& GetMsgId() const { return _key; }
  const std::string& GetMsgCatalog() const { return _catalog; }

  void SetNLSRequestParams(TextList parameters) { _parameters = std::move(parameters); }
  const TextList& GetNLSRequestParams() const { return _parameters; }
  void SetInformationOnErrorType(ZEMErrorType type) { _type = type; }
  ZEMErrorType GetInformationOnErrorType() const { return _type; }
  const char* GetSourceFileName() const { return _where.file_name(); }
  int GetSourceLineNumber() const { return static_cast<int>(_where.line()); }

  /// What could not be done: the text of the key. Without one, the key and the parameters.
  ZEMUnicodeString GetNLSRequest() const;
  /// Why, and what to do about it: the texts of the key with ".Diagnostic" and ".Advice", if any.
  ZEMUnicodeString GetNLSDiagnostic() const;
  ZEMUnicodeString GetNLSAdvice() const;
  /// Those three, one to a line.
  ZEMUnicodeString GetNLSMessage() const;
  /// The key, and the place where the error was raised.
  ZEMUnicodeString GetNLSSource() const;

  [[noreturn]] static void Throw(const ZEMError_var& error,
                                 std::source_location where = std::source_location::current());

  /// S_OK for a tolerated error; for a failure, a negative code that ZEMGetLastError knows.
  static HRESULT GetReturn(ZEMErrorSeverity severity, const ZEMError_var& error,
                           std::source_location where = std::source_location::current());

 private:
  std::uint32_t _number;
  std::string _key;
  std::string _catalog;
  TextList _parameters;
  ZEMErrorType _type = ZEMErrorType::Undefined;
  std::source_location _where;
};

/// The error that a code of ZEMError::GetReturn carries. Empty for any other code, and once many
/// newer errors have been returned.
ZEM_EXPORT ZEMError_var ZEMGetLastError(HRESULT result);

/// What is thrown. The pointer types mirror the hierarchy of the error classes.
template <class Error>
class ZEM_EXPORT ErrorPtr;

template <>
class ZEM_EXPORT ErrorPtr<ZEMError> : public std::exception {
 public:
  explicit ErrorPtr(ZEMError* error) : _error(error), _message(error->GetNLSMessage()) {}
  ZEMError* get() const { return _error.get(); }
  ZEMError* operator->() const { return get(); }
  const char* what() const noexcept override { return _message.CastToCharPtr(); }

 private:
  ZEMError_var _error;
  ZEMUnicodeString _message;
};

template <class Error>
class ZEM_EXPORT ErrorPtr : public ErrorPtr<typename Error::BaseError> {
 public:
  explicit ErrorPtr(Error* error) : ErrorPtr<typename Error::BaseError>(error) {}
  Error* get() const { return static_cast<Error*>(ErrorPtr<ZEMError>::get()); }
  Error* operator->() const { return get(); }
};

}  // namespace zenthra

/// The whole body of an error class that adds no data.
#define ZEM_ERROR_CLASS(Class, Base)                                  \
  ZEM_COMPONENT(Class);                                               \
  using BaseError = Base;                                             \
  using Base::Base;                                                   \
  Class* CloneSelf() const override { return new Class(*this); }      \
  [[noreturn]] void raise() override { throw ErrorPtr<Class>(this); } \
  static_assert(true)

namespace zenthra {

/// A request that is refused.
class ZEM_EXPORT ZEMInputError : public ZEMError {
  ZEM_ERROR_CLASS(ZEMInputError, ZEMError);
};

/// A state that an operation cannot work with.
class ZEM_EXPORT ZEMInternalError : public ZEMError {
  ZEM_ERROR_CLASS(ZEMInternalError, ZEMError);
};

template <class Error>
ZEMError_var MakeError(std::string_view key, std::string_view catalog, TextList parameters = {}) {
  ZEMError_var error = Adopt<ZEMError>(new Error(key, catalog));
  error->SetNLSRequestParams(std::move(parameters));
  return error;
}

}  // namespace zenthra
