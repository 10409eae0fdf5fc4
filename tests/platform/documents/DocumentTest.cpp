/*
 * Saves documents, opens them again and compares what comes back, down to the order of links and
 * the exact bytes. Links between documents are followed through files that are moved, taken away,
 * replaced or reverted. The last tests turn to failure: saves that are refused, cut short or
 * killed, and files that are damaged or made up. Most tests close a document before they open its
 * file, so that the content must come from the file and not from the document in memory.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/documents/DocumentFile.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/ZEMError.h"
#include "tests/support/Features.h"
#include "tests/support/Sandbox.h"

namespace zenthra::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class Documents : public testing::Test {
 protected:
  /// Something of every kind that a file holds.
  void Fill() {
    const auto a = store.Add("a");
    const auto b = store.Add("b", a);
    const auto c = store.Add("c", a);
    RemoveFeature(store.Add("gone"));
    // C points at a before b does, so the order of pointing, c then b, differs from the order of
    // the components, b then c. A file that kept one order alone would fail the test for the
    // other.
    c->SetSpecObject(kPeer, a);
    b->SetSpecObject(kPeer, a);
    a->Bind(kPeer, *b, kPeer);
    a->SetInteger(kSize, -7);
    // A third has no exact decimal form, so a value written with too few digits would not compare
    // equal after loading.
    a->SetDouble(a->AddAttribute("Third", tk_double), 1.0 / 3);
    // An empty text and a character beyond ASCII are values that a careless format loses.
    a->SetStrings(a->AddAttribute("Texts", tk_list, tk_string), {"é", ""});
    a->SetDoubles(a->AddAttribute("Reals", tk_list, tk_double), {1.5, -2});
    store.Add("model")->SetInteger(kSize, 2);
    // The instance has no size of its own and reads the model's, so after loading a change of the
    // model must still show through it.
    store.Find("model")->Instanciate("instance", store.container);
    b->AddExtension(*b->GetStartUp(), store.container->CreateContainer("Nested"));
  }

  // Declared before the path and the store: the path is built from it, and members are destroyed
  // in reverse, so the folder outlives the store.
  TemporaryDirectory directory;
  std::string path = directory.Path("store.ZEMProduct");
  Store store;
};

TEST_F(Documents, SavingAndLoadingKeepValuesOwnershipAndEveryOrder) {
  Fill();
  ASSERT_EQ(store.SaveAs(path), S_OK);
  store.Close();

  const Store loaded(path);
  const auto a = loaded.Find("a");
  EXPECT_THAT(FeatureNames(a->ListComponents()), ElementsAre("b", "c"));
  EXPECT_THAT(FeatureNames(a->ListPointing(kPeer)), ElementsAre("c", "b"));
  EXPECT_EQ(loaded.Find("b"), a->GetBindingSource(kPeer));
  EXPECT_EQ(a->GetInteger(kSize), -7);
  EXPECT_EQ(a->GetDouble(Attribute("Third")), 1.0 / 3);
  EXPECT_EQ(a->GetStrings(Attribute("Texts")), TextList({"é", ""}));
  EXPECT_THAT(a->GetDoubles(Attribute("Reals")), ElementsAre(1.5, -2));
  EXPECT_EQ(ContainerOf(loaded.Find("b")->ListExtensions().FirstOrEmpty()),
            loaded.container->FindContainer("Nested"));
  // Set after the load, so the 5 read from the instance proves a live tie to the model and not a
  // copied value.
  loaded.Find("model")->SetInteger(kSize, 5);
  EXPECT_EQ(loaded.Find("instance")->GetInteger(kSize), 5);
}

TEST_F(Documents, SavingWhatWasLoadedGivesTheSameBytes) {
  Fill();
  store.SaveAs(path);
  store.Close();
  // The temporary store lives until the end of the expression, so its document is still there
  // while it is written. Equal bytes mean that loading loses nothing and reorders nothing that a
  // file records.
  EXPECT_EQ(WriteDocument(*Store(path).document), ContentOf(path));
}

TEST_F(Documents, KeepsEveryOrderOfFeaturesThatPointAtMany) {
  constexpr int kSpokes = 100;
  const auto hub = store.Add("hub");
  const auto other = store.Add("other");
  std::vector<ZEMSpecObject_var> spokes;
  for (int i = 0; i < kSpokes; ++i) spokes.push_back(store.Add(std::to_string(i)));
  // Half of the spokes are reached first from the hub, the other half from the other.
  for (const bool odd : {true, false}) {
    // The first round gives the odd spokes to the hub and the even ones to the other; the second
    // swaps them. The hub then lists 1, 3 up to 99, then 0, 2 up to 98, while spoke 0 is pointed
    // at by the other first and spoke 1 by the hub first.
    for (int i = 0; i < kSpokes; ++i) {
      ((i % 2 == 1) == odd ? hub : other)->Append(kPeers, spokes[i]);
    }
  }
  // And all point back at the hub, the last first.
  for (int i = kSpokes - 1; i >= 0; --i) spokes[i]->SetSpecObject(kPeer, hub);
  // Collects the lists in both directions, outgoing from the two centres and incoming at the hub
  // and the spokes, by name, so that they can be compared across documents.
  const auto orders = [&](const Store& in) {
    std::vector<std::vector<std::string>> all;
    for (const char* name : {"hub", "other"}) {
      all.push_back(FeatureNames(in.Find(name)->GetListOfObjects(kPeers)));
    }
    all.push_back(FeatureNames(in.Find("hub")->ListPointing(kPeer)));
    for (int i = 0; i < kSpokes; ++i) {
      all.push_back(FeatureNames(in.Find(std::to_string(i))->ListPointing(kPeers)));
    }
    return all;
  };
  const auto before = orders(store);
  ASSERT_EQ(store.SaveAs(path), S_OK);
  store.Close();
  EXPECT_EQ(orders(Store(path)), before);
}

TEST_F(Documents, KeepsTheOrderOfEdgesThatArriveAmongEdgesFromAnotherDocument) {
  const Store other;
  const auto used = store.Add("used");
  const auto first = store.Add("first");
  const auto second = store.Add("second");
  const auto third = store.Add("third");
  second->SetSpecObject(kPeer, used);
  // This edge comes between those of second and first and is not part of the saved file. The
  // remaining ones must close up in the order second, first, third, which is not the order of
  // creation.
  other.Add("stranger")->SetSpecObject(kPeer, used);
  first->SetSpecObject(kPeer, used);
  third->SetSpecObject(kPeer, used);
  ASSERT_EQ(store.SaveAs(path), S_OK);
  store.Close();
  other.Close();
  EXPECT_THAT(FeatureNames(Store(path).Find("used")->ListPointing(kPeer)),
              ElementsAre("second", "first", "third"));
}

TEST_F(Documents, ALinkLoadsItsDocumentAlsoAfterTheFolderHasMoved) {
  const TemporaryDirectory moved;
  const Store other;
  store.Add("user")->SetSpecObject(kPeer, other.Add("used"));
  // Saved before the document that links to it, so that the target already has a file when the
  // link is written.
  other.SaveAs(directory.Path("other.ZEMProduct"));
  store.SaveAs(path);
  store.Close();
  other.Close();
  for (const char* file : {"store.ZEMProduct", "other.ZEMProduct"}) {
    std::filesystem::rename(directory.Path(file), moved.Path(file));
  }

  const ZEMSpecObject_var used =
      Store(moved.Path("store.ZEMProduct")).Find("user")->GetSpecObject(kPeer);
  ASSERT_TRUE(used);
  // Opening the other file gives the same object that the link led to, so a document loaded
  // through a link and one opened by its path are one and the same.
  EXPECT_EQ(used, Store(moved.Path("other.ZEMProduct")).Find("used"));
}

TEST_F(Documents, ABrokenLinkSurvivesASaveAndHealsWhenItsDocumentReturns) {
  const std::string otherPath = directory.Path("other.ZEMProduct");
  const Store other;
  store.Add("user")->Append(kPeers, other.Add("used"));
  other.SaveAs(otherPath);
  other.Close();
  std::filesystem::rename(otherPath, otherPath + ".away");
  // The target's file is already gone at this point, so the link is written while it cannot be
  // resolved.
  store.SaveAs(path);
  store.Close();

  const auto user = Store(path).Find("user");
  // The broken link keeps its place in the list as an entry without a name; dropping it would lose
  // it at the next save.
  EXPECT_THAT(FeatureNames(user->GetListOfObjects(kPeers)), ElementsAre(""));
  bool empty = true;
  // Null alone does not mean that the list is empty; the flag tells an unresolved first entry from
  // no entry.
  EXPECT_EQ(user->GetFirstOfList(kPeers, empty), nullptr);
  EXPECT_FALSE(empty);
  // The user is not loaded anew; the next read of the list tries the link again and finds its
  // target.
  std::filesystem::rename(otherPath + ".away", otherPath);
  EXPECT_THAT(FeatureNames(user->GetListOfObjects(kPeers)), ElementsAre("used"));
}

TEST_F(Documents, ALinkDoesNotResolveIntoAStrangerOfTheSameName) {
  const std::string otherPath = directory.Path("other.ZEMProduct");
  const auto user = store.Add("user");
  const Store other, stranger;
  user->SetSpecObject(kPeer, other.Add("used"));
  other.SaveAs(otherPath);
  other.Close();
  stranger.Add("used");
  // The new file has the same path and a feature of the same name, so neither is enough to
  // identify the target of a link.
  ASSERT_EQ(stranger.SaveAs(otherPath), S_OK);
  EXPECT_EQ(user->GetSpecObject(kPeer), nullptr);
}

TEST_F(Documents, ALinkToWhatWasNotSavedDoesNotResolveIntoWhatIsMadeAfterARevert) {
  const std::string otherPath = directory.Path("other.ZEMProduct");
  const auto addTo = [](const ZEMIContainer_var& container, const char* name) {
    return FindBuiltInStartUp(kProcessCatalog, "QPFVersionSU")->Instanciate(name, container.get());
  };
  const auto user = store.Add("user");
  Store other;
  other.Add("saved");
  other.SaveAs(otherPath);
  // Linked to after the save, so this feature is not in the file and is gone once the document
  // closes.
  user->Append(kPeers, other.Add("unsaved"));
  user->Append(kPeers, addTo(other.document->GetCompoundContainer()->CreateContainer("New"), "in"));
  other.Close();

  other = Store(otherPath);
  EXPECT_EQ(WriteDocument(*other.document), ContentOf(otherPath));
  // Made in the place of the lost feature. If numbers were simply handed out again from where the
  // file ends, the old link would now lead here.
  other.Add("made");
  // The same for a container: it has the same name as the lost one, yet the link into the old one
  // must stay unresolved.
  addTo(other.document->GetCompoundContainer()->CreateContainer("New"), "made in");
  EXPECT_THAT(FeatureNames(user->GetListOfObjects(kPeers)), ElementsAre("", ""));
  EXPECT_EQ(other.Find("saved")->GetId(), 1u);
}

TEST_F(Documents, AFailedSaveKeepsTheFileAndTheName) {
  store.SaveAs(path);
  const std::string saved = ContentOf(path);
  const Store other;
  // The path belongs to a document that is still open, so another document may not save over it.
  EXPECT_TRUE(FAILED(other.SaveAs(path)));
  EXPECT_TRUE(FAILED(other.SaveAs(directory.Path("missing/other.ZEMProduct"))));
  EXPECT_FALSE(other.document->HasFile());
  store.Close();
  // A closed document cannot be saved either, and the attempt must not empty the file.
  EXPECT_TRUE(FAILED(store.SaveAs(path)));
  EXPECT_EQ(ContentOf(path), saved);
}

TEST_F(Documents, ASaveThatRunsOutOfSpaceFailsPlainlyAndLeavesTheOldFile) {
  store.SaveAs(path);
  const std::string saved = ContentOf(path);
  // Makes the document larger than its file, so the limit below, set to the old size, is hit
  // during the save.
  Fill();
  const HRESULT result = [&] {
    // Lives just as long as the lambda, so the limit is lifted before the test goes on.
    const FileSizeLimit limit(saved.size());
    return store.SaveAs(path);
  }();

  const auto error = ZEMGetLastError(result);
  ASSERT_TRUE(error);
  EXPECT_THAT(error->GetNLSMessage().str(),
              HasSubstr("Cannot save \"" + path + "\": File too large"));
  EXPECT_EQ(ContentOf(path), saved);
  // The one entry is the document itself; the unfinished content has been removed.
  EXPECT_EQ(std::distance(fs::directory_iterator(directory.Path()), {}), 1);
}

TEST_F(Documents, AKillAtAnyMomentOfASaveLeavesTheOldFileOrTheNew) {
  store.Add("old");
  store.SaveAs(path);
  const std::string old = ContentOf(path);
  store.Close();
  const Store replacement;
  for (int i = 0; i < 20'000; ++i) replacement.Add("new")->SetInteger(kSize, i);
  const std::string replaced = WriteDocument(*replacement.document);

  // Saves in a child, which is killed after a delay unless it is done by then.
  const auto save = [&](std::optional<std::chrono::microseconds> delay) {
    const pid_t child = ::fork();
    // The child leaves through _exit, which runs no destructors, so it does not delete the folder
    // that the parent still uses. Its status is 1 if the save failed.
    if (child == 0) ::_exit(FAILED(replacement.SaveAs(path)));
    if (delay) {
      // The child stays known to the system until it is waited for, so the signal cannot hit
      // another process even if the save was done long before.
      std::this_thread::sleep_for(*delay);
      ::kill(child, SIGKILL);
    }
    ::waitpid(child, nullptr, 0);
  };
  const auto started = std::chrono::steady_clock::now();
  save(std::nullopt);
  ASSERT_EQ(ContentOf(path), replaced);
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - started);

  std::mt19937 random(8);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same moments each run.
  // Delays reach to one and a half times a whole save. If that took 40 ms, they range from 0 to 60
  // ms, so some kills come after the save is done.
  std::uniform_int_distribution<std::int64_t> moment(0, whole.count() * 3 / 2);
  int keptOld = 0;
  int madeNew = 0;
  for (int round = 1; round <= 100; ++round) {
    // Every round starts from the old content, whatever the round before left behind.
    ASSERT_FALSE(WriteFileAtomically(path, old));
    save(std::chrono::microseconds(moment(random)));

    const std::string content = ContentOf(path);
    ASSERT_TRUE(content == old || content == replaced) << "after the kill of round " << round;
    ++(content == old ? keptOld : madeNew);
    const Store opened(path);
    EXPECT_EQ(opened.container->ListMembers<ZEMSpecObject>().size(), content == old ? 1 : 20'000);
    opened.Close();
    // A kill may leave the content that it was writing beside the file, under a name that is no
    // document's.
    for (const fs::directory_entry& entry : fs::directory_iterator(directory.Path())) {
      // The leftovers are deleted so that the next round finds the document alone.
      if (entry.path() == path) continue;
      EXPECT_THAT(entry.path().filename().string(), MatchesRegex("\\.zenthra-[0-9]+-0\\.tmp"));
      fs::remove(entry);
    }
  }
  // Unless both outcomes have occurred, the kills missed the moment of change and the rounds above
  // showed little.
  EXPECT_GT(keptOld, 0);
  EXPECT_GT(madeNew, 0);
}

TEST_F(Documents, ABadFileIsRefusedWithTheReason) {
  const std::string good = WriteDocument(*store.document);
  std::string newer = good;
  // Raises the byte right behind the magic, which holds the format's version.
  ++newer[document_file::kMagic.size()];
  const std::pair<std::string, const char*> cases[] = {
      {"", "not a Zenthra document"},
      {good.substr(0, good.size() - 1), "truncated"},
      {newer, "newer version"}};
  for (const auto& [content, reason] : cases) {
    ZEMDocument_var document;
    const auto error = ZEMGetLastError(
        ZEMDocumentServices::OpenDocument(directory.Write("bad.ZEMProduct", content), document));
    ASSERT_TRUE(error);
    EXPECT_THAT(error->GetNLSMessage().str(), HasSubstr(reason));
    EXPECT_FALSE(document);
  }
}

TEST_F(Documents, AFileCannotDressAContainerAsADocumentOrAFeature) {
  // These are names of document, root and feature types. A live document accepts a container under
  // such a name, but a file that holds one must be refused, or the container would later be taken
  // for something it is not.
  for (const char* type : {"ZEMProcess", "Process", "act", "PhysicalActivity", "ZEMSpecObject"}) {
    ZEMDocument_var process;
    ZEMDocumentServices::New("ZEMProcess", process);
    process->GetCompoundContainer()->CreateContainer(type);
    const std::string file = directory.Write("disguised.ZEMProcess", WriteDocument(*process));
    ZEMDocumentServices::Remove(*process);

    ZEMDocument_var opened;
    const auto error = ZEMGetLastError(ZEMDocumentServices::OpenDocument(file, opened));
    ASSERT_TRUE(error) << type;
    EXPECT_THAT(error->GetNLSMessage().str(), HasSubstr("container")) << type;
  }
}

TEST_F(Documents, NoAlteredByteBehindAValidChecksumHarmsTheReader) {
  Fill();
  std::string unsealed = WriteDocument(*store.document);
  // Takes off the seal at the end; each altered content gets a new one that fits it.
  unsealed.resize(unsealed.size() - 8);
  for (std::size_t at = document_file::kMagic.size() + 1; at < unsealed.size(); ++at) {
    // Flips the lowest bit, the next one and the highest, so a count or an index becomes slightly
    // wrong or far too large.
    for (const int change : {0x01, 0x02, 0x80}) {
      std::string content = unsealed;
      content[at] = static_cast<char>(content[at] ^ change);
      // Without a fitting checksum the file would be refused at once and the altered byte would
      // not reach the code that reads the content.
      document_file::Seal(content);
      ZEMDocument_var document;
      // A refusal is a good answer. If the file opens, its document must be whole enough to be
      // written again.
      if (FAILED(
              ZEMDocumentServices::OpenDocument(directory.Write("altered", content), document))) {
        continue;
      }
      EXPECT_FALSE(WriteDocument(*document).empty());
      ZEMDocumentServices::Remove(*document);
    }
  }
}

TEST_F(Documents, HandlesIntoAClosedDocumentStaySafe) {
  Fill();
  const auto a = store.Find("a");
  store.Close();
  // Closing a second time must do nothing.
  store.Close();
  // The handle keeps the object itself, which now belongs to no document: reads give null or empty
  // lists, and writes report that nothing was done.
  EXPECT_FALSE(IsAlive(a));
  EXPECT_EQ(a->GetDocument(), nullptr);
  EXPECT_TRUE(a->ListComponents().empty());
  EXPECT_FALSE(a->SetSpecObject(kPeer, Store().Add()));
  EXPECT_FALSE(a->GetStartUp()->Instanciate({}, store.container));
  // Removing a feature that is already gone must pass without effect.
  RemoveFeature(a);
}

}  // namespace
}  // namespace zenthra::test
