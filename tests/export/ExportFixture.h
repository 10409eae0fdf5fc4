// A process document with a few products, which both kinds of export start from.

#pragma once

#include "platform/exchange/ZEMIReporter.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "tests/support/Products.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Session.h"

namespace zenthra::test {

/// The item A, with the components B and C, and the resource R, all defined in the document itself.
/// The errors that an export reports, and the documents, are gone after the test.
class ExportFixture : public testing::Test {
 protected:
  ~ExportFixture() override {
    SessionReporter().Clear();
    CloseAllDocuments();
  }

  const TemporaryDirectory directory;
  const ZEMDocument_var document = NewDocument();
  const ZEMIQPFProcessContainer_var container = document->GetRootContainer();
  const ZEMIProduct_var ppr =
      PrdGetRefProductByNameInContainer(document->FindContainer("ZEMQPFPPRCont"), "PPRProduct");
  const ZEMIProduct_var items = ppr->ListChildren()[1];
  const ZEMIProduct_var resources = ppr->ListChildren()[2];
  const ZEMIProduct_var a = items->AddNewProduct("A");
  const ZEMIProduct_var b = a->AddNewProduct("B");
  const ZEMIProduct_var c = a->AddNewProduct("C");
  const ZEMIProduct_var r = resources->AddNewProduct("R");
};

}  // namespace zenthra::test
