// The paste of a resource requirement: its copy goes into the resource container, and in another
// document it is re-linked to the resources of that.

#include "ccp/PastedLinks.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIQPFApplicationCCPExit.h"
#include "foundation/interfaces/ZEMIQPFCCPPostAction.h"
#include "platform/clipboard/ObjectCCP_SPEC.h"
#include "platform/products/ZEMIProduct.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Fatal.h"

namespace zenthra {

// Create runs on the requirement in the clipboard and steers where its copy goes; Update then runs
// on the copy and mends its links. The exits of the resources and of the activity are called only
// for links that were mended.
class ZEMQPFPhysicalRsRqCCPExt : public ObjectCCP_SPEC {
  ZEM_COMPONENT(ZEMQPFPhysicalRsRqCCPExt);

 public:
  int Create(ZEMBaseUnknown_Associations& ioAssociations, const ZEMFormat* format) override {
    const ZEMIContainer_var clip = ContainerOf(this);
    if (!ZEMSpecIsClipSource(clip)) return ObjectCCP_SPEC::Create(ioAssociations, format);

    // The target has to be read before the association of the clipboard container is changed,
    // since it is needed again to restore it.
    const ZEMBaseUnknown_var target = ioAssociations.IsAssociatedTo(clip);
    const ZEMDocument* document = ZEMSpecGetObjectDocument(target);
    ZEM_ASSERT(document, "MonDoc");
    if (const ZEMIContainer* resources =
            document->FindContainer(ZEMQPFStrings::ZEMQPFResourceCont)) {
      // For the length of the base Create, the clipboard container stands for the resource
      // container, so the copy is made there. If the document has no such container, the original
      // target stays in force.
      ioAssociations.AddAssociation(clip, resources);
    }
    const int result = ObjectCCP_SPEC::Create(ioAssociations, format);
    // Puts the real target back. The associations are shared by the whole paste, and other objects
    // of the clipboard would otherwise follow the requirement into the resource container.
    ioAssociations.AddAssociation(clip, target);
    return result;
  }

  int Update(ZEMBaseUnknown_Associations& ioAssociations, const ZEMFormat* format,
             ObjectList* pasted) override {
    const int result = ObjectCCP_SPEC::Update(ioAssociations, format, pasted);
    // Within one document the copied links still lead to the right resources.
    if (!IsInOtherDocument(this)) return result;

    ZEMSpecObject& requirement = FeatureOf(this);
    const Attribute resources = Keys::GetKeyPhysicalRsRqFullFill;
    bool lost = false;
    // The walk goes backwards because letting go of a link shortens the list. With three links,
    // dropping the second moves the third to position 2, which has been handled already, and
    // position 1 is still next.
    for (int position = requirement.GetListSize(resources); position >= 1; --position) {
      if (LetGoOfLostLink(requirement, resources, QPFResourceLink, position)) {
        lost = true;
        continue;
      }
      const ZEMBaseUnknown_var resource =
          CounterpartFor(this, requirement.GetSpecObject(resources, position), QPFResourceLink);
      // Without a counterpart the link stays as it is, and no exit is called for it.
      if (!resource) continue;
      requirement.SetSpecObject(resources, position, resource);
      CallExits(resource, ioAssociations, format, pasted);
    }
    // A requirement that no resource fulfils any more is none.
    if (lost && requirement.GetListSize(resources) == 0) RemoveFeature(&requirement);
    return result;
  }

 private:
  /// Those on the parts of the resource, then on itself, then that of the activity.
  void CallExits(const ZEMIProduct_var& resource, ZEMBaseUnknown_Associations& ioAssociations,
                 const ZEMFormat* format, ObjectList* pasted) {
    // A resource that is no product gives an empty list, and then only the action of the activity
    // is run.
    ObjectList products = resource ? resource->ListAllChildren() : ObjectList();
    if (resource) products.Append(resource);
    for (const ZEMSpecObject_var& product : Answering<ZEMSpecObject>(products)) {
      for (const auto& exit : Answering<ZEMIQPFApplicationCCPExit>(product->ListExtensions())) {
        // The handles are made anew for each exit, so one that changes them does not affect the
        // next.
        ZEMBaseUnknown_var requirement = this;
        ZEMBaseUnknown_var extended = product;
        exit->UpdateAfterPaste(requirement, extended, format, ioAssociations, pasted);
      }
    }
    // This is reached once for each re-linked resource: a requirement with two of them runs the
    // action of its activity twice.
    const ZEMIQPFCCPPostAction_var activity =
        FeatureOf(this).GetSpecObject(Keys::GetKeyPhysicalRsRqPhysicActivity);
    if (activity) activity->ExecuteAfterPaste(ioAssociations, format, pasted);
  }
};

ZEM_IMPLEMENT(ZEMQPFPhysicalRsRqCCPExt, Extension, ZEMBaseUnknown, ZEMQPFStrings::PhysicalRsRq);
ZEM_TIE(ZEMICutAndPastable, ZEMQPFPhysicalRsRqCCPExt);

}  // namespace zenthra
