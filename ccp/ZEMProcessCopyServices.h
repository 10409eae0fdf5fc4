// Finding a product of one process document again in another: the same external reference, at the
// same place in the tree, under the same instance names. Nothing is created here.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMDocument;
ZEM_DECLARE_HANDLE(ZEMIProduct);

/// What a linked product is to the activity that uses it.
enum ZEMQPFLinkKind : unsigned char { QPFItemLink = 1, QPFResourceLink = 2 };

class ZEM_EXPORT ZEMProcessCopyServices {
 public:
  ZEMProcessCopyServices() = delete;

  enum MatchScope : int {
    SameNames = 0,
    TopMayDiffer = 1,  ///< The topmost instance that is compared may have another name.
  };

  /// Whether the two, and their fathers up to "Item.1" or "Resource.1", are instances of the same
  /// references under the same names.
  static bool PerfectMatch(ZEMIProduct_var source, ZEMIProduct_var candidate, MatchScope scope);

  /// The counterpart of `product` among the candidates or below them, with a reference. E_FAIL when
  /// there is none. The document and the flag play no part.
  static HRESULT FindMatchingProduct(const ZEMIProduct* product,
                                     ZEMListValZEMBaseUnknown_var& candidates,
                                     ZEMDocument* document, ZEMIProduct** oMatch, MatchScope scope,
                                     unsigned char flag);
  static HRESULT FindMatchingProduct(const ZEMIProduct* product, ZEMIProduct_var& candidate,
                                     ZEMDocument* document, ZEMIProduct** oMatch, MatchScope scope,
                                     unsigned char flag);
};

/// The first of the product's references that lies outside `document`, by default its own. It has a
/// reference for the caller. Null when there is none, or when it lies in a feature catalog.
ZEM_EXPORT ZEMIProduct* GetExternalReference(const ZEMIProduct* product,
                                             const ZEMDocument* document);

/// The counterpart of `product` among the items or the resources of the target, which must be
/// given. `kind` is a ZEMQPFLinkKind.
ZEM_EXPORT HRESULT FindMatchingProductInTargetProcess(const ZEMIProduct* product,
                                                      const ZEMDocument* sourceDocument,
                                                      unsigned char kind,
                                                      ZEMDocument* targetDocument,
                                                      ZEMIProduct** oMatch);

}  // namespace zenthra
