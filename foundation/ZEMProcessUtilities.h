// Process-wide services for the other libraries of the platform.

#pragma once

#include "platform/runtime/Handle.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIProduct);

class ZEM_EXPORT ZEMProcessUtilities {
 public:
  ZEMProcessUtilities() = delete;

  /// While set, a library knows by name only the types that it defines itself, and
  /// "PhysicalActivity". The brackets below set and clear it; they do not nest.
  static bool _GetJ7Activity;

  static void GetActivityTypeJ7Start();
  static void GetActivityTypeJ7End();
  static void CreateActivityTypeJ7Start();
  static void CreateActivityTypeJ7End();

  /// After the reference of a product has changed, makes the context of the current editor's
  /// document follow. Kind 1 is the product context, any other the resource context.
  static HRESULT ReplaceExternalLink(const ZEMIProduct_var& oldReference,
                                     const ZEMIProduct_var& product, int kind);

  /// Refreshes the current window. E_FAIL unless it shows a navigation graph.
  static HRESULT UpdateNavigGraph();
};

}  // namespace zenthra
