// Re-links the items of activity specifications, product inputs and product outputs that are pasted
// into another document. A link that cannot be resolved stays as it is.

#include "ccp/PastedLinks.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFCCPPostAction.h"
#include "platform/clipboard/ObjectCCP_SPEC.h"
#include "platform/process_interfaces/ZEMIQPFActivitySpecification.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

void RelinkSpecification(ZEMIQPFActivitySpecification& specification) {
  // A specification without this value has no item to look up.
  if (!FeatureOf(&specification).HasValue(Keys::GetKeyActivitySpecificationWorkingOn)) return;
  if (const auto item = CounterpartFor(&specification, specification.GetItem(), QPFItemLink)) {
    specification.SetItem(item);
  }
}

/// An assignment of nothing is none: it goes with its product.
bool LetGoOfLostItem(ZEMSpecObject& specification) {
  // The second attribute is tried only when the first was not lost. Either loss removes the whole
  // feature, so after true the caller must not touch it again.
  const bool isLost =
      LetGoOfLostLink(specification, Keys::GetKeyActivitySpecificationWorkingOn, QPFItemLink) ||
      LetGoOfLostLink(specification, Keys::GetKeyActivitySpecificationWorkingOnSpec, QPFItemLink);
  if (isLost) RemoveFeature(&specification);
  return isLost;
}

void RelinkInput(ZEMIQPFProductIO& input) {
  ZEMSpecObject& feature = FeatureOf(&input);
  if (LetGoOfLostLink(feature, Keys::GetKeyProductIOProdInst, QPFItemLink)) {
    // The input stays, free; the assignments of what it carried go.
    while (const ZEMSpecObject_var specification =
               feature.FirstPointing(Keys::GetKeyActivitySpecificationWorkingOnInput)) {
      RemoveFeature(specification);
      // A specification that survives its removal would be found again by the next search, and the
      // loop would not end.
      if (IsAlive(specification)) break;
    }
    return;
  }
  const ZEMISpecObject_var former = input.GetItem();
  // An item of this type keeps its link and is never looked up in the new document.
  if (!former || former->GetType() == "ASMPRODUCTSETUP") return;
  if (const auto item = CounterpartFor(&input, former, QPFItemLink)) input.SetProductInstance(item);
}

void RelinkOutput(ZEMIQPFProductIO& output) {
  // The answer is not needed: once the link is gone the default item reads as null, and the branch
  // below clears the product instance too. An output that had no default item loses its instance
  // in the same way.
  LetGoOfLostLink(FeatureOf(&output), Keys::GetKeyProductIODefaultItem, QPFItemLink);
  const ZEMIQPFItem_var former = output.GetDefaultItem();
  if (!former) {
    FeatureOf(&output).Unset(Keys::GetKeyProductIOProdInst);
  } else if (const auto item = CounterpartFor(&output, former, QPFItemLink)) {
    // Both links get the same counterpart, so that the default item and the product instance
    // agree.
    output.SetDefaultItem(item);
    output.SetProductInstance(item);
  }
}

}  // namespace

// Lets the ordinary paste run first and re-links afterwards. Copies in the clipboard or in the
// source document keep their links untouched. The result is that of the ordinary paste, whatever
// the re-linking did.
class ZEMEQPFActivitySpecCCP : public ObjectCCP_SPEC {
  ZEM_COMPONENT(ZEMEQPFActivitySpecCCP);

 public:
  int Update(ZEMBaseUnknown_Associations& ioAssociations, const ZEMFormat* format,
             ObjectList* pasted) override {
    const int result = ObjectCCP_SPEC::Update(ioAssociations, format, pasted);
    if (!IsInOtherDocument(this)) return result;

    if (auto* specification = As<ZEMIQPFActivitySpecification>(this)) {
      // The feature behind this extension has just been removed, so nothing more is done with it,
      // and its activity gets no post-action.
      if (LetGoOfLostItem(FeatureOf(this))) return result;
      RelinkSpecification(*specification);
      // This comes after the re-linking, so the activity's own action already sees the new item.
      if (auto* exit = As<ZEMIQPFCCPPostAction>(specification->GetActivity())) {
        exit->ExecuteAfterPaste(ioAssociations, format, pasted);
      }
    } else if (ZEMEQPFCCPLinkResolver::GetResolver(ZEMSpecGetObjectDocument(this))) {
      // Connectors are handled only while a process paste runs in this document. A specification
      // is handled without one too, but then it can only lose a dead link, as no counterpart is
      // found.
      const ZEMIQPFProductIO_var connector = this;
      if (IsKindOf(this, ZEMQPFStrings::ProductInput)) RelinkInput(*connector);
      if (IsKindOf(this, ZEMQPFStrings::ProductOutput)) RelinkOutput(*connector);
    }
    return result;
  }
};

// One extension serves both types, which is why Update first asks which interface the object has.
ZEM_IMPLEMENT(ZEMEQPFActivitySpecCCP, Extension, ZEMBaseUnknown,
              ZEMQPFStrings::ActivitySpecification, "ProductIO");
ZEM_TIE(ZEMICutAndPastable, ZEMEQPFActivitySpecCCP);

}  // namespace zenthra
