/*
 * Builds small product trees and checks that what is done through one occurrence holds for the
 * whole tree and its files. A product added to another becomes an instance of a shared reference,
 * so an assembly shows the same children wherever that reference occurs. The tests edit through
 * occurrences, refuse cycles, compose placements, and carry an assembly through saving and
 * reopening while its part changes and then disappears. The helpers tie a product to its document
 * for opening, saving and closing.
 */
#include <filesystem>

#include "platform/frame/ZEMPathElement.h"
#include "tests/support/Products.h"
#include "tests/support/Sandbox.h"

namespace zenthra::test {
namespace {

using testing::ElementsAre;

ZEMDocument& DocumentOf(ObjectRef product) { return *ZEMSpecGetObjectDocument(product); }

ZEMIProduct_var Open(const std::string& path) {
  ZEMDocument_var document;
  ZEMDocumentServices::OpenDocument(path, document);
  return PrdGiveDocRootProduct(document.get());
}

// A failed assertion leaves just this function, so the document then stays open and the calling
// test goes on.
void SaveAndClose(const ZEMIProduct_var& product, const std::string& path) {
  ASSERT_EQ(ZEMDocumentServices::SaveAs(DocumentOf(product), path), S_OK);
  ZEMDocumentServices::Remove(DocumentOf(product));
}

TEST(Product, AnEditOfOneInstanceShowsInAllOccurrences) {
  const auto axle = NewProduct("Axle", {"Wheel"});
  const auto car = NewProduct("Car");
  const ObjectList axles = car->AddProducts({axle, axle});
  const auto fleet = NewProduct("Fleet");
  const auto taxi = fleet->AddProduct(car);
  // The list runs depth first, with an instance's children right after it. Both wheels are Wheel.1
  // because they are one child of the shared Axle.
  EXPECT_THAT(InstanceNames(fleet->ListAllChildren()),
              ElementsAre("Car.1", "Axle.1", "Wheel.1", "Axle.2", "Wheel.1"));

  // These lists count from 1, so [2] is Axle.2. The occurrence under Fleet is reached from the
  // instance in Car with FindInstance.
  const ZEMIProduct_var rear = taxi->ListChildren()[2];
  EXPECT_EQ(ZEMIProduct_var(axles[2])->FindInstance(fleet), rear);
  EXPECT_EQ(rear->GetReferenceProduct(), axle);
  EXPECT_EQ(&DocumentOf(rear), &DocumentOf(fleet));
  // Adding below an occurrence changes its reference, so the brake appears under Axle.1 as well,
  // while the returned handle is the occurrence below rear.
  const auto brake = rear->AddNewProduct("Brake");
  EXPECT_EQ(brake->GetFatherProduct(), rear);
  EXPECT_EQ(ZEMPathElement(brake).GetElements(), (ObjectList{fleet, taxi, rear, brake}));

  brake->SetInstanceName("Disc");
  EXPECT_EQ(rear->RemoveProduct(rear->ListChildren()[1]), S_OK);
  EXPECT_THAT(InstanceNames(fleet->ListAllChildren()),
              ElementsAre("Car.1", "Axle.1", "Disc", "Axle.2", "Disc"));
}

TEST(Product, CannotContainItself) {
  const auto part = NewProduct("Part");
  const auto assembly = NewProduct("Assembly");
  const auto instance = assembly->AddProduct(part);
  EXPECT_FALSE(part->AddProduct(part));
  // The instance stands for Part, so this would close a cycle through two levels: Assembly, Part,
  // Assembly.
  EXPECT_FALSE(instance->AddProduct(assembly));
  EXPECT_EQ(part->GetChildrenCount(), 0);
}

TEST(Product, PlacementsComposeAndAPluggedCopyImitatesThem) {
  const auto arm = NewProduct("Arm", {"Hand"});
  const auto robot = NewProduct("Robot");
  const auto left = robot->AddProduct(arm);
  left->SetInstanceName("Left");
  const ZEMIMovable_var hand = left->ListChildren()[1];
  ZEMIMovable_var(left)->SetAbsPosition(Placement(90, 10, 0, 0));
  hand->SetAbsPosition(Placement(0, 10, 5, 0));
  // Left turns by 90 degrees and moves to x = 10. Seen from there, the hand's offset (0, 5)
  // becomes (5, 0) and its angle 0 - 90 = -90.
  EXPECT_THAT(hand->GetPosition(), IsPlacement(-90, 5, 0, 0));
  // Moving the hand inside Robot leaves the hand of the Arm reference where it was.
  EXPECT_THAT(ZEMIMovable_var(arm->ListChildren()[1])->GetPosition(), IsPlacement(0, 0, 0, 0));

  ZEMIProduct_var copy;
  // The last argument is the instance to imitate: the copy takes its name, its placement and the
  // placement of the hand below it.
  ASSERT_EQ(PrdCopySourceAndPlugToTarget2(arm, NewProduct("Other"), copy, left), S_OK);
  EXPECT_EQ(copy->GetInstanceName(), "Left");
  EXPECT_THAT(ZEMIMovable_var(copy->ListChildren()[1])->GetAbsPosition(), IsPlacement(0, 10, 5, 0));
  PrdCopySourceAndPlugToTarget2(left, robot, copy);
  EXPECT_EQ(copy->GetInstanceName(), "Arm.2");

  // A transformation without an inverse on the father makes it impossible to work out the hand's
  // relative position from an absolute one.
  ZEMIMovable_var(left)->SetPosition(ZEMMathTransformation(ZEMMathTransformation::Coefficients{}));
  EXPECT_EQ(hand->SetAbsPosition({}), E_FAIL);
}

TEST(Product, ALoadedAssemblyFollowsItsPartsAndOutlivesThem) {
  const TemporaryDirectory folder;
  const std::string partFile = folder.Path("Part.ZEMProduct");
  const std::string assemblyFile = folder.Path("Assembly.ZEMProduct");
  SaveAndClose(NewProduct("Part", {"Old", "Kept"}), partFile);
  auto assembly = NewProduct("Assembly");
  EXPECT_FALSE(assembly->AddComponentFromFile(folder.Path("Missing.pdb")));
  const auto part = assembly->AddComponentFromFile(partFile)->GetReferenceProduct();
  const ExternalName partName = FeatureOf(part).GetSequenceReference();
  SaveAndClose(assembly, assemblyFile);
  // The part is changed after the assembly was saved, so the assembly's file still describes the
  // children Old and Kept.
  part->RemoveProduct(part->ListChildren()[1]);
  part->AddNewProduct("New");
  SaveAndClose(part, partFile);

  assembly = Open(assemblyFile);
  EXPECT_THAT(InstanceNames(assembly->ListAllChildren()), ElementsAre("Part.1", "Kept.1", "New.1"));
  // Saving again stores the children just brought up to date, which the last opening depends on
  // once the part is gone.
  SaveAndClose(assembly, assemblyFile);
  // The part must be gone from the session as well as from the disk, or the assembly could still
  // find it.
  ZEMDocumentServices::Remove(DocumentOf(Open(partFile)));
  std::filesystem::remove(partFile);

  assembly = Open(assemblyFile);
  EXPECT_THAT(InstanceNames(assembly->ListAllChildren()), ElementsAre("Part.1", "Kept.1", "New.1"));
  const ZEMIProduct_var orphan = assembly->ListChildren()[1];
  EXPECT_FALSE(orphan->GetReferenceProduct());
  EXPECT_FALSE(orphan->AddNewProduct("Refused"));
  EXPECT_EQ(ZEMPrdServices::GetReferenceName(orphan), partName);
}

}  // namespace
}  // namespace zenthra::test
