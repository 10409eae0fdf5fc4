// A catalog document seen as an activity library. Each description of an activity or of a process
// document gives a run-time type: "Weld" in Tools.catalog gives "Tools::Weld".

#include "activities/ZEMQPFVirtualActivityType.h"
#include "documents/ZEMQPFContainerServices.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFLibraryContainer.h"
#include "platform/catalogs/ZEMICatalogDescription.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityType.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

/// A process document stands for its first root.
ZEMIQPFActivity_var DescribedActivity(ZEMICatalogDescription& description) {
  const ZEMBaseUnknown_var object = description.GetObject();
  if (IsKindOf(object, ZEMQPFStrings::ZEMProcess)) {
    return Take(ZEMIDocRoots_var(object)->GiveDocRoots()).FirstOrEmpty();
  }
  return IsKindOf(object, ZEMQPFStrings::Activity) ? object : nullptr;
}

}  // namespace

class ZEMECatalogQPFContainer : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMECatalogQPFContainer);

 public:
  ZEMECatalogQPFContainer() {
    if (const ZEMDocument* document = ZEMSpecGetObjectDocument(this)) {
      _prefix = ZEMSplitPath(document->StorageName()).file;
      _prefix.ReplaceSubString(".catalog", "::");
    }
  }

  ZEMIContainer_var GetLibraryContainer() { return this; }

  /// Of several descriptions of one name, the first counts. The others' documents are not loaded.
  ZEMIQPFActivityType_var GetActivityType(const ZEMUnicodeString& typeName) {
    if (!typeName.view().starts_with(_prefix.view())) return nullptr;
    const std::string_view name = typeName.view().substr(_prefix.view().size());
    for (const auto& description : Descriptions()) {
      if (description->GetName() != name) continue;
      if (ZEMIQPFActivityType_var type = MakeType(*description)) return type;
    }
    return nullptr;
  }

  /// From the last description to the first.
  ObjectList* GetActivityTypes(int) {
    ObjectList types;
    for (const auto& description : Reversed(Descriptions())) {
      if (const ZEMIQPFActivityType_var type = MakeType(*description)) types.Append(type);
    }
    return HandOut(std::move(types));
  }

  ZEMISpecObject_var GetFeatureStartUp(const ZEMUnicodeString&) { return nullptr; }

 private:
  std::vector<ZEMICatalogDescription_var> Descriptions() const {
    return ExtendedContainer(this).ListMembers<ZEMICatalogDescription>();
  }

  ZEMIQPFActivityType_var MakeType(ZEMICatalogDescription& description) {
    const ZEMIQPFActivity_var activity = DescribedActivity(description);
    if (!activity) return nullptr;
    return Make<ZEMQPFVirtualActivityType>(activity, _prefix + description.GetName(),
                                           GetLibraryContainer());
  }

  ZEMUnicodeString _prefix;
};

ZEM_IMPLEMENT(ZEMECatalogQPFContainer, Extension, ZEMBaseUnknown, kCatalogContainer);
ZEM_TIE(ZEMIQPFContainer, ZEMECatalogQPFContainer);
ZEM_TIE(ZEMIQPFLibraryContainer, ZEMECatalogQPFContainer);

}  // namespace zenthra
