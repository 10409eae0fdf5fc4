// The kinds of change that a process announces. Listeners in other libraries test these values.

#pragma once

#include <cstdint>

namespace zenthra {

enum QPFModifyKind : std::int32_t {
  QPFRepresentationModified = 0,
  QPFLabelModified = 1,
  QPFProcessIDModified = 2,
  QPFActivityModified = 3,
  QPFLinksModified = 4,
  QPFActivityDeleted = 8,
  QPFDynamicActivityRestored = 9,
  QPFChildDeleted = 10,
  QPFPositionAdded = 11,
  QPFContextItemsAdded = 13,
  QPFContextModified = 14,
  QPFResourceAssigned = 15,
  QPFResourceUnassigned = 16,
  QPFItemAssigned = 17,
  QPFItemUnassigned = 18,
  QPFEvent19 = 19,  ///< The beginning of a dynamic activity changed.
  QPFEvent20 = 20,  ///< Its cycle time changed.
  QPFEvent21 = 21,  ///< Its end changed.
  QPFBehaviorContainerModified = 23,
  QPFActivityTypeModified = 24,
  QPFAttributesModified = 26,
  QPFActivityInserted = 27,
  QPFConnectorsModified = 28,
  QPFSonModified = 29,  ///< A son is about to be removed or moved away.
  QPFControlFlowCreated = 30,
  QPFProductFlowCreated = 32,
  QPFInputCreated = 34,
  QPFOutputCreated = 35,
  QPFDocumentContextModified = 37,
  QPFNoKind = 38,  ///< No particular kind: the other kind of an extended notification tells.
  QPFDefaultItemModified = 39,
  QPFBrokenLinkRemoved = 40,
  QPFPrecedenceAdded = 41,
  QPFPrecedenceRemoved = 42,
  QPFContextProductModified = 43,
  QPFTimeConstraint1Added = 44,
  QPFTimeConstraint1Removed = 45,
  QPFTimeConstraint2Added = 46,
  QPFTimeConstraint2Removed = 47,
  QPFCalculatedBeginTimeModified = 50,
  QPFItemsAssigned = 51,  ///< Several at once, in the lists of an extended notification.
  QPFItemsUnassigned = 52,
};

}  // namespace zenthra
