// Making and listing positions. They live in one container of the document, which is made when the
// first one is. Positions are handed out with a reference, and an output may be null.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

class ZEMDocument;
class ZEMIQPFMovable;
class ZEMIQPFPosition_Object;
class ZEMIQPFPosition_Reference;
ZEM_DECLARE_HANDLE(ZEMIContainer);

class ZEM_EXPORT ZEMQPFPositionServices {
 public:
  ZEMQPFPositionServices() = delete;

  /// The modes of RefreshPositionContainerInPPR.
  static constexpr unsigned char kAfterRemoval = 0;
  static constexpr unsigned char kAfterAddition = 1;

  /// A position with neither links nor matrix. It is not logged.
  static HRESULT CreateEmptyPositionObject(const ZEMDocument* document,
                                           ZEMIQPFPosition_Object** oPosition);

  /// Records where the component now stands relative to the reference, and adds the position to the
  /// holder, if any. Without a document it goes into the holder's. A failure creates nothing.
  static HRESULT CreatePosition(const ZEMIQPFPosition_Reference* holder,
                                const ZEMIQPFMovable* reference, const ZEMIQPFMovable* component,
                                ZEMIQPFPosition_Object** oPosition, const ZEMDocument* document);

  /// A diagnostic: dumps the matrices of the holder's positions. An entry that reads as no position
  /// fails with an internal error that names it.
  static HRESULT EditListOfPositions(const ZEMIQPFPosition_Reference* holder);

  /// A new list. Does nothing without a document, or when the output is not null. Always S_OK.
  static HRESULT GetAllPositions(ZEMDocument* document, ZEMListValZEMBaseUnknown_var** oPositions);

  /// The size of that list, in constant time.
  static std::size_t CountPositions(const ZEMDocument& document);

  /// Redraws the container or, giving S_FALSE, the whole document when the first position has just
  /// come or the last has gone: the container is only shown while it has any.
  static HRESULT RefreshPositionContainerInPPR(const ZEMIContainer_var& container,
                                               ZEMDocument* document, unsigned char mode);
};

/// Other libraries link against this class, which does nothing.
class ZEM_EXPORT ZEMPositionProvider : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMPositionProvider);
};

}  // namespace zenthra
