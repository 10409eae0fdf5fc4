// Process identifiers, and the user's script that makes them.

#pragma once

#include <cstdint>

#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"

namespace zenthra {

class IDispatch;
class VARIANT;

enum PMDExitContext : std::int32_t { PMDActivityCreated = 0, PMDActivityMoved = 1 };

class ZEM_EXPORT ZEMQPFActivityUserExits {
 public:
  /// Gives the activity the identifier that the script of the settings returns. Without a script,
  /// or when it fails, a new activity takes its label, and the result is a failure all the same.
  /// Logical nodes get none.
  static HRESULT GenerateProcessID(const ZEMBaseUnknown_var& activity, PMDExitContext context,
                                   ZEMUnicodeString& oID);

  /// Calls "OnActivityCreate" or "OnActivityMove" in that script, with the activity.
  static HRESULT ProcessIDUserExit(const ZEMIQPFAbstractActivity_var& activity,
                                   PMDExitContext context, const ZEMUnicodeString& script,
                                   ZEMUnicodeString& oID);

  /// Whether no child of the activity's father has that identifier. False without a father.
  static bool IsProcessIDUnique(const ZEMUnicodeString& id,
                                const ZEMIQPFAbstractActivity_var& activity);

  /// A new variant, which is the caller's to delete.
  static HRESULT ConvertToVariant(const ZEMUnicodeString& text, VARIANT** oVariant);
  static HRESULT ConvertToVariant(IDispatch* object, VARIANT** oVariant);
};

}  // namespace zenthra
