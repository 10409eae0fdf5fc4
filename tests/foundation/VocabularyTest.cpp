// The words that the whole model shares: attribute keys, names, errors and the utilities that make
// features.

#include <set>

#include "foundation/ZEMKeySetProcessModel.h"
#include "foundation/ZEMPrivateProcessUtilities.h"
#include "foundation/ZEMQPFErrors.h"
#include "foundation/ZEMQPFStrings.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/scripting/Variant.h"
#include "tests/support/Features.h"
#include "tests/support/Plan.h"

namespace zenthra::test {
namespace {

using VocabularyTest = Plan;
using Utilities = ZEMPrivateProcessUtilities;

// The order of the calls matters: null finds nothing at first, a feature then leads to the key,
// and from then on null gives the same key because it has been kept.
TEST_F(VocabularyTest, AKeyIsLookedUpUntilFoundAndThenKept) {
  // No code of the library asks for this one, so nothing has looked it up yet.
  EXPECT_FALSE(Keys::GetKeyOrgProcessSpecifiedBeginning(nullptr));
  const ZEMSpecObject_var feature = root;
  ZEMISpecAttrKey* const key = Keys::GetKeyOrgProcessSpecifiedBeginning(feature.get());
  ASSERT_TRUE(key);
  EXPECT_EQ(key->GetName(), "SpecifiedBeginning");
  EXPECT_EQ(Keys::GetKeyOrgProcessSpecifiedBeginning(nullptr), key);

  // These keys are kept apart by the type they belong to. The set compares addresses, so four
  // entries mean that no two types share a key.
  const std::vector labels{
      Keys::GetKeyActivityLabel(feature.get()), Keys::GetKeyProductIOLabel(feature.get()),
      Keys::GetKeyOrgProcessLabel(feature.get()), Keys::GetKeyDynamicActivityLabel(feature.get())};
  EXPECT_EQ(std::set(labels.begin(), labels.end()).size(), 4u);
}

TEST(Vocabulary, TheUnicodeNamesSpellTheirNames) {
  // The first member is a reference, so the shared strings themselves are compared and not copies
  // of them.
  const std::pair<const ZEMUnicodeString&, const char*> names[] = {
      {ZEMQPFUnicodes::Activity, "Activity"},
      {ZEMQPFUnicodes::ActivitySpecification, "ActivitySpecification"},
      {ZEMQPFUnicodes::ControlInput, "ControlInput"},
      {ZEMQPFUnicodes::ControlOutput, "ControlOutput"},
      {ZEMQPFUnicodes::Deliver, "Deliver"},
      {ZEMQPFUnicodes::Feeder, "Feeder"},
      {ZEMQPFUnicodes::Item, "Item"},
      {ZEMQPFUnicodes::OrgProcess, "OrgProcess"},
      {ZEMQPFUnicodes::PhysicalActivity, "PhysicalActivity"},
      {ZEMQPFUnicodes::PhysicalRsRq, "PhysicalRsRq"},
      {ZEMQPFUnicodes::ProductContext, "ProductContext"},
      {ZEMQPFUnicodes::Resource, "Resource"},
      {ZEMQPFUnicodes::ResourceContext, "ResourceContext"},
      {ZEMQPFUnicodes::Start, "Start"},
      {ZEMQPFUnicodes::Stop, "Stop"},
  };
  for (const auto& [unicode, name] : names) EXPECT_EQ(unicode, name);
}

TEST(Vocabulary, AnInputErrorIsCaughtAsItsBasesAndAnInternalErrorTravelsInACode) {
  const ZEMError_var error =
      MakeError<ZEMQPFInputError>("InputERR_1001", kErrorCatalog, {"1", "AddItem"});
  EXPECT_TRUE(error->IsAKindOf("ZEMInputError"));
  EXPECT_FALSE(error->IsAKindOf("ZEMQPFInternalError"));
  // The clone must carry everything the original had: its class, message id, catalog and
  // parameters, from which the text is put together again.
  const ZEMError_var clone = Adopt(error->CloneSelf());
  EXPECT_TRUE(clone->IsAKindOf(ZEMQPFInputError::MetaObject()));
  EXPECT_EQ(clone->GetMsgId(), "InputERR_1001");
  EXPECT_EQ(clone->GetMsgCatalog(), kErrorCatalog);
  EXPECT_THAT(clone->GetNLSRequestParams(), ElementsAre("1", "AddItem"));
  // The parameters fill the catalog's text in order: "1" becomes the argument's number and
  // "AddItem" the method's name.
  EXPECT_EQ(clone->GetNLSRequest(), "Argument 1 of AddItem is missing.");
  // Starts at -1 so that the 0 expected below must have been written by the call.
  int count = -1;
  const ZEMErrorTableEntry* table = nullptr;
  clone->GetErrorTable(count, table);
  EXPECT_EQ(count, 0);

  // Raising throws the error under its own class, so a handler for the base ZEMInputError catches
  // it, while the static Throw is caught as a plain ZEMError.
  EXPECT_THROW(clone->raise(), ErrorPtr<ZEMInputError>);
  EXPECT_THROW(ZEMError::Throw(clone), ErrorPtr<ZEMError>);

  const ZEMError_var internal = MakeError<ZEMQPFInternalError>("CFERR_0001", kErrorCatalog);
  // The code stands for the error object: it tests as failed, and asking for the last error with
  // it gives back the very same object.
  const HRESULT result = ZEMError::GetReturn(ZEMErrorSeverity::Failure, internal);
  EXPECT_TRUE(FAILED(result));
  EXPECT_EQ(ZEMGetLastError(result), internal);
  EXPECT_FALSE(internal->IsAKindOf("ZEMInputError"));
}

TEST(Vocabulary, AScriptedKeyIsANumberOrAText) {
  struct Case {
    VARIANT variant;
    int result, number;
    const char16_t* text;
  };
  // The result is 0 for a number, 1 for a text and -1 for anything else. An unsigned 65535 must
  // stay 65535 and not turn into -1. For a text or a refused value the number keeps its 99, and a
  // real, a boolean and an empty variant are refused alike.
  const Case cases[] = {
      {std::int16_t{-2}, 0, -2, nullptr},
      {std::uint16_t{65535}, 0, 65535, nullptr},
      {std::int32_t{7}, 0, 7, nullptr},
      {"Depth", 1, 99, u"Depth"},
      {2.5, -1, 99, nullptr},
      {VARIANT(true), -1, 99, nullptr},
      {VARIANT(), -1, 99, nullptr},
  };
  for (const auto& [variant, result, number, text] : cases) {
    // No case holds 99 as its number, so finding it afterwards shows that the call left the output
    // alone.
    int oNumber = 99;
    BSTR oText = nullptr;
    EXPECT_EQ(Utilities::ExtractFromZEMVariant(variant, oNumber, oText), result);
    EXPECT_EQ(oNumber, number);
    EXPECT_EQ(oText ? std::u16string(oText) : u"", text ? text : u"");
    // The caller owns the text that comes back; freeing null does nothing, so the cases without a
    // text need no branch.
    SysFreeString(oText);
  }
}

TEST_F(VocabularyTest, AStartUpIsFoundThroughTheContainerOfAFeature) {
  ZEMISpecObject_var startUp;
  EXPECT_EQ(GetProcessModelStartup(root, "Deliver", startUp), S_OK);
  EXPECT_EQ(startUp->GetType(), "Deliver");
  // An empty type name and a missing feature are invalid arguments. Both calls must also leave the
  // output as it was, since it is compared with the catalog's type afterwards.
  EXPECT_EQ(GetProcessModelStartup(root, {}, startUp), E_INVALIDARG);
  EXPECT_EQ(GetProcessModelStartup(nullptr, "Deliver", startUp), E_INVALIDARG);
  const ZEMISpecObject_var catalogType = FindBuiltInStartUp(kProcessCatalog, "Deliver");
  EXPECT_EQ(startUp, catalogType);
  // A feature of a plain store has a container too, but "Deliver" is not found through it, which
  // is a failure and not an invalid argument.
  EXPECT_EQ(GetProcessModelStartup(Store().Add(), "Deliver", startUp), E_FAIL);

  // For the root the call succeeds but leaves the caller's string untouched, so the return value
  // alone does not tell whether a library was written.
  ZEMUnicodeString library = "kept";
  EXPECT_EQ(Utilities::GetFeatLibrary(root, library), 0);
  EXPECT_EQ(library, "kept");
  EXPECT_EQ(Utilities::GetFeatLibrary(catalogType, library), 0);
  EXPECT_EQ(library, kProcessCatalog);
}

}  // namespace
}  // namespace zenthra::test
