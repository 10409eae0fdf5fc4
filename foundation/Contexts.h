// The two features in which a process document lists the products and resources that it links to.

#pragma once

#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/runtime/List.h"

namespace zenthra {

class ZEMIContainer;
class ZEMIQPFProcessContainer;

enum class ContextKind { Products, Resources };

/// The list of links. Both kinds of context have it under the same name.
inline constexpr Attribute::Getter kListContext = Keys::GetKeyProductContextListContext;

/// The product context of a root container, or the resource context of its document. May be null.
ZEMSpecObject* FindContext(const ZEMIContainer* rootContainer, ContextKind kind);

/// What that context links to, with an empty handle for each link that is broken.
ObjectList ListContextEntries(const ZEMIContainer* rootContainer, ContextKind kind);

/// The document's products or resources.
ObjectList ListedInContext(ZEMIQPFProcessContainer& process, ContextKind kind);

}  // namespace zenthra
