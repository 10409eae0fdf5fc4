// Finding and removing the links of a process whose documents have gone missing.
//
// The container is the root container of the process document. The kind "Product" selects its
// product context, and any other text its resource context.

#pragma once

#include "platform/features/ZEMSpecObject.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"

namespace zenthra {

class ZEM_EXPORT ZEMPcsBrokenLinksServices {
 public:
  using LinkType = ZEMIQPFResourceManagement::ZEMQPFResourceLinkType;

  /// The mode in which RemoveBrokenLink also removes assignments and positions.
  static constexpr int kWithDependents = 3;

  ZEMPcsBrokenLinksServices() = delete;

  /// Appends the document name of each broken link of the context.
  static HRESULT GetBrokenLinksDocName(const ZEMIContainer_var& container,
                                       ZEMListValZEMUnicodeString& ioNames,
                                       const ZEMUnicodeString& kind);

  /// A line of text that names the document of one link. E_INVALIDARG outside the list.
  static HRESULT GetBrokenLinksInfos(const ZEMISpecAttrAccess_var& access,
                                     const ZEMISpecAttrKey* const& key, const int& index,
                                     ZEMUnicodeString& oInformation);

  /// How many assignments have lost their item. Plain counts all that are neither FirstUse nor
  /// Subtraction, and Attach, Detach and masks count none.
  static int GetItemsWithBrokenLinks(const ZEMBaseUnknown_var& activity, ZEMQPFAssignmentType type);

  static int GetResourcesWithBrokenLinks(const ZEMIQPFResourceManagement_var& activity,
                                         LinkType linkType);

  static bool IsBrokenLink(const ZEMIContainer_var& container, const ZEMUnicodeString& kind);

  /// Removes one link of the context, and the instances of what it names. E_INVALIDARG outside the
  /// list.
  static HRESULT RemoveBrokenLink(const ZEMIContainer_var& container, const int& index,
                                  const ZEMUnicodeString& kind, const int& mode);

  /// Removes every assignment that has lost its item, whatever the type.
  static void RemoveItem(const ZEMBaseUnknown_var& activity, ZEMQPFAssignmentType type);

  /// Removes every broken resource link, whatever the type, and the requirements left empty.
  static void RemoveResource(const ZEMBaseUnknown_var& activity, LinkType linkType);
};

}  // namespace zenthra
