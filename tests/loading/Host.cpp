// A host that is not linked to the library: it loads it, and gets its behaviour by query alone.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/documents/ZEMSession.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"
#include "platform/runtime/HostObserver.h"

namespace zenthra::test {

TEST(Host, GetsProcessesFromALibraryThatItLoads) {
  // Holds as long as the host is not linked to the library; otherwise the load below would prove
  // nothing.
  ASSERT_FALSE(QueryMetaObject("ZEMQPFPhysicalActivity"));
  TextList formats;
  // Must be set before the load, as the request for the format is made while the library is being
  // loaded.
  SetHostObserver([&](const HostRequest& request) {
    if (request.name == "SpecBindNativeFormat") formats.Append(request.text);
  });
  ASSERT_TRUE(dlopen(ZENTHRA_LIBRARY, RTLD_NOW)) << dlerror();
  // The observer refers to the local list and must not outlive it.
  SetHostObserver({});
  EXPECT_TRUE(QueryMetaObject("ZEMIQPFResult"));
  EXPECT_EQ(formats, TextList{"QPFPositionsContainer"});

  ZEMDocument_var document;
  ASSERT_EQ(ZEMDocumentServices::New("ZEMProcess", document), S_OK);
  const ZEMIQPFChildManagement_var root = Take(ZEMIDocRoots_var(document)->GiveDocRoots())[1];
  ASSERT_TRUE(root);
  const ZEMIQPFFlowMgt_var second = root->CreateChild("PhysicalActivity");
  const ZEMIQPFFlowMgt_var first = second->CreatePreviousActivity("PhysicalActivity");
  // The activity created later comes first, because it was inserted as the predecessor of the
  // other.
  EXPECT_EQ(Take(root->GetChildren("PhysicalActivity")), (ObjectList{first, second}));
}

}  // namespace zenthra::test
