/*
 * Keeps the texts of scripting's own failures in a catalog and turns a key with its parameters
 * into a failing HRESULT that carries the error. Callers return that code as their own result, and
 * the Lua engine fetches the message for it through ZEMGetLastError.
 */
#include "platform/scripting/ScriptErrors.h"

#include "platform/runtime/ZEMError.h"
#include "platform/runtime/ZEMMsgCatalog.h"

namespace zenthra {
namespace {

constexpr std::string_view kCatalog = "ZEMScripting";

// Parameters are filled in by position: NotUtf8 with {"2"} reads "Argument 2 holds a text that is
// not UTF-8."
const ZEMMsgCatalog kMessages(
    kCatalog, {{"ScriptFailed", "/p1"},
               {"NotUtf8", "Argument /p1 holds a text that is not UTF-8."},
               {"NoSuchElement", "There is no element \"/p1\"."},
               {"NoSuchFormat", "A document of type \"/p1\" cannot be exported as \"/p2\"."},
               {"CannotAddFile", "\"/p1\" cannot be read, or the product would contain itself."},
               {"Protected", "\"/p1\" is protected against this change."},
               {"Computed", "\"/p1\" gets its value from the relation \"/p2\"."},
               {"ValueDoesNotFit", "The value does not fit the parameter \"/p1\"."},
               {"TakesNoRelations", "The object takes no relations."},
               {"InvalidFormula", "\"/p1\" is no valid formula of these inputs."}});

}  // namespace

HRESULT ScriptFailure(std::string_view key, TextList parameters) {
  return ZEMError::GetReturn(ZEMErrorSeverity::Failure,
                             MakeError<ZEMInputError>(key, kCatalog, std::move(parameters)));
}

}  // namespace zenthra
