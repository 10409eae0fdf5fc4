/*
 * Exports a small process to a vexl file and reads it back with pugixml, asking by XPath for
 * names, identifiers and links. The first two tests drive ZEMIVexlExportManager alone; the others
 * use ExchangeFile, which hangs activities under a process beside the products of ExportFixture.
 * Identifiers are handed out in the order of writing, so whatever is added to the fixture shifts
 * the numbers the tests expect. Tests that change the scope, the locale, the frame or the observer
 * put them back through ScopeExit, since these outlast a test.
 */
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <pugixml.hpp>

#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIDynamicActivityMgt.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/exchange/ZEMIExportTypeManager.h"
#include "platform/exchange/ZEMIReporter.h"
#include "platform/exchange/ZEMVexlProductExporter.h"
#include "platform/frame/Dialogs.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFActivityRoot.h"
#include "platform/process_interfaces/ZEMIQPFActivityTypeFactory.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "platform/process_interfaces/ZEMIQPFVEXL.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/ZEMError.h"
#include "platform/runtime/ZEMObject.h"
#include "tests/export/ExportFixture.h"

namespace zenthra::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// An object that asks for others to be streamed.
class Node : public ZEMExtIVexlStream {
  ZEM_COMPONENT(Node);

 public:
  using ZEMExtIVexlStream::Stream;
  // Takes its identifier before asking for the children, so written shows when the manager reached
  // the node, with one entry for each time.
  HRESULT Stream(ZEMIVexlExportManager* manager) override {
    written.push_back(manager->GetNewId());
    for (const Node* child : children) manager->StreamObject(child);
    return S_OK;
  }
  HRESULT GetXmlSection(ZEMUnicodeString&, ZEMUnicodeString&) { return E_NOTIMPL; }

  std::vector<Node*> children;
  std::vector<unsigned> written;
};

ZEM_IMPLEMENT(Node, Component, ZEMBaseUnknown);
ZEM_TIE(ZEMIVexlStream, Node);

/// An application's switch on the root container, which fails when it is told to.
class ContainerSwitch : public ZEMIQPFVEXL {
  ZEM_COMPONENT(ContainerSwitch);

 public:
  static inline bool throws = false;

  // The registration holds for the whole test program, so the exports of the other tests run with
  // it too; its usual E_FAIL does not keep them from succeeding.
  HRESULT IsExportable() override {
    if (throws) ZEMError::Throw(MakeError<ZEMInternalError>("Broken", "Tests"));
    return E_FAIL;
  }
};

ZEM_IMPLEMENT(ContainerSwitch, DirectCodeExtension, ZEMIQPFVEXL, "ZEMQPFCont");
ZEM_BOA(ZEMIQPFVEXL, ContainerSwitch);

TEST(ExportManager, StreamsInPreOrderAtAnyDepthAndStopsAtACycle) {
  // Deep enough that a manager recursing once per level would risk exhausting the call stack. The
  // vector is not resized afterwards, so pointers into it hold.
  std::vector<Node> chain(100'000);
  for (std::size_t i = 1; i < chain.size(); ++i) chain[i - 1].children = {&chain[i]};
  // Leads back to a node that is still being streamed, which is therefore not streamed again:
  // chain[5] keeps 6 as its only number.
  chain.back().children = {&chain[5]};
  Node last;
  // Shared but in no cycle, so it is written under both parents: as 100,001 below chain[1], once
  // the rest of the chain is done, then as 100,002 below chain[0].
  chain[1].children.push_back(&last);
  chain[0].children.push_back(&last);

  ZEMIVexlExportManager().StreamObject(&chain[0]);
  EXPECT_THAT(chain[5].written, ElementsAre(6));
  EXPECT_THAT(last.written, ElementsAre(100'001, 100'002));
}

TEST(ExportManager, PassesOverTheContainersOfBehavioursAndPrograms) {
  const ZEMDocument_var document = NewDocument();
  ZEMIVexlExportManager manager;
  const std::string empty = manager.GetContent();
  for (const char* type : {"HOVBehaviorCont", "HOVProgCont"}) {
    const ZEMIVexlStream_var stream = document->GetCompoundContainer()->CreateContainer(type);
    ASSERT_TRUE(stream) << type;
    EXPECT_EQ(stream->Stream(&manager), S_OK);
    manager.StreamObject(stream);
    // Filled beforehand, so that only a call which clears both strings gives the empty sum checked
    // below.
    ZEMUnicodeString file = "main", section = "PROCESS";
    EXPECT_EQ(stream->GetXmlSection(file, section), S_OK);
    EXPECT_EQ(file + section, "") << type;
  }
  EXPECT_EQ(manager.GetContent(), empty);
}

ZEMIQPFActivity_var AddChild(const ZEMIQPFChildManagement_var& father, const char* label) {
  const ZEMIQPFActivity_var child = father->CreateChild("PhysicalActivity");
  child->SetLabel(label);
  return child;
}

/// The process holds Mount{Screw} and Check. Its products take the identifiers 1 to 13.
class ExchangeFile : public ExportFixture {
 protected:
  // After a failure, file still holds what an earlier export left there, so the result must be
  // checked before Values is asked.
  HRESULT Export() {
    const HRESULT result = exporter->ExportData(document.get(), path);
    if (SUCCEEDED(result)) {
      EXPECT_TRUE(file.load_file(path.c_str()));
    }
    return result;
  }

  /// The values of the attributes, or the texts of the elements, that a query selects.
  std::vector<std::string> Values(const std::string& query) const {
    std::vector<std::string> values;
    for (const pugi::xpath_node& found : file.select_nodes(query.c_str())) {
      values.push_back(found.attribute() ? found.attribute().value() : found.node().text().get());
    }
    return values;
  }

  // Looks only at the first reference of that name, and gives an empty list if there is none. The
  // name is put between apostrophes in the query and so must contain none.
  std::vector<std::string> ChildNames(const std::string& reference) const {
    const std::string query = "//ProductReference[@name='" + reference + "']";
    std::vector<std::string> names;
    for (const auto& child : file.select_node(query.c_str()).node()) names.push_back(child.name());
    return names;
  }

  /// A child of a type from a library, with a plain child of its own.
  ZEMIQPFActivity_var AddTyped() const {
    const ZEMIQPFActivityTypeFactory_var library =
        ZEMIQPFActivityRoot_var(process)->CreateLibrary(directory.Path("Shop.act"));
    const ZEMUnicodeString physical;
    library->CreateActivityType("Cell", &physical);
    const ZEMIQPFActivity_var cell = ZEMIQPFChildManagement_var(process)->CreateChild("Cell");
    // InCell is plain, so its absence from the file shows that leaving out a typed activity leaves
    // out what is below it.
    AddChild(cell, "InCell");
    return cell;
  }

  // The full export calls these three PPR, Product List and Resource List in the file, so the
  // model must have its own names once ExportData ends, by return or by exception. Nor may
  // anything stay behind in the folder that ZEMTemp names.
  void ExpectNoTraceOfTheExport() const {
    EXPECT_EQ(ppr->GetPartNumber(), "PPRProduct");
    EXPECT_EQ(items->GetPartNumber(), "Item");
    EXPECT_EQ(resources->GetPartNumber(), "Resource");
    EXPECT_THAT(InstanceNames(ppr->ListChildren()), ElementsAre("Item.1", "Resource.1"));
    EXPECT_TRUE(std::filesystem::is_empty(temporary.Path()));
  }

  // Members are initialised in the order of declaration: the folder before the variable that names
  // it, and each parent before its children. Mount comes before Check in the file for the same
  // reason.
  const TemporaryDirectory temporary;
  const ScopedEnvironment base{"ZEMTemp", temporary.Path().c_str()};
  const ZEMIExportTypeManager_var exporter = FindExportType("ZEMProcess", "vexl");
  const ZEMIQPFActivity_var process = Take(container->GetAllRootActivities())[1];
  const ZEMIQPFActivity_var mount = AddChild(process, "Mount");
  const ZEMIQPFActivity_var screw = AddChild(mount, "Screw");
  const ZEMIQPFActivity_var check = AddChild(process, "Check");
  std::string path = directory.Path("plan.vexl");
  pugi::xml_document file;
};

TEST_F(ExchangeFile, OnlyThePlainPhysicalActivitiesOfAProcessAreExportable) {
  ZEMIQPFExecution_var execution;
  ASSERT_EQ(
      ZEMIQPFExecutionMgt_var(process)->CreateExecution(u"run", Out(execution), true, nullptr),
      S_OK);
  // Its container belongs to no process, so Stray is a physical activity by type and is refused
  // all the same.
  const ZEMIProduct_var elsewhere = NewProduct("Elsewhere");
  const ZEMBaseUnknown_var cases[] = {
      AddTyped(),
      Take(ZEMIQPFChildManagement_var(process)->GetChildren("Start"))[1],
      Take(ZEMIDynamicActivityMgt_var(execution)->GetDynamicActivities(mount.get()))[1],
      FindBuiltInStartUp(kProcessCatalog, ZEMQPFStrings::PhysicalActivity)
          ->Instanciate("Stray", ContainerOf(elsewhere)),
  };
  EXPECT_EQ(ZEMIQPFVEXL_var(mount)->IsExportable(), S_OK);
  for (const ZEMBaseUnknown_var& object : cases) {
    const ZEMIQPFVEXL_var decision = object;
    ASSERT_TRUE(decision);
    EXPECT_EQ(decision->IsExportable(), E_FAIL) << ZEMISpecObject_var(object)->GetType();
  }
}

TEST_F(ExchangeFile, ActivitiesAreWrittenInPreOrderWithoutLogicalOrTypedOnes) {
  ZEMIQPFChildManagement_var(process)->CreateChild("AndIn");
  AddTyped();
  ZEMIQPFItemMgt_var(screw)->AddItem(b);
  ASSERT_EQ(Export(), S_OK);
  EXPECT_THAT(Values("/Exchange/*/@root"), ElementsAre("1", "14"));
  EXPECT_THAT(Values("//KRNFmiFunctionReference/PLM_ExternalID"),
              ElementsAre("Process", "Mount", "Screw", "Check"));
  // Each activity takes a number for its reference and, except for the root, the next one for its
  // instance: 14 for Process, 15 and 16 for Mount, 17 and 18 for Screw, 19 and 20 for Check. Those
  // left out take none.
  EXPECT_THAT(Values("//KRNFmiFunctionReference/@id"), ElementsAre("14", "15", "17", "19"));
  EXPECT_THAT(Values("//KRNFmiFunctionInstance/@id"), ElementsAre("16", "18", "20"));
  EXPECT_THAT(Values("//KRNFmiFunctionInstance/AggregatedBy"), ElementsAre("14", "15", "14"));
  EXPECT_THAT(Values("//KRNFmiFunctionInstance/InstanceOf"), ElementsAre("15", "17", "19"));
  EXPECT_THAT(Values("//PLMKRNPPRProcessCnx/@id"), ElementsAre("21"));
  // 14 is the only id listed in the whole file, so the item of Screw has produced no link. The
  // next test sets the variable that brings links in.
  EXPECT_THAT(Values("//PLMKRNPPRProcessCnx/AggregatedBy | //Ids/id"), ElementsAre("1", "14"));
}

TEST_F(ExchangeFile, LinksLeadFromTheTopToTheActivityAndToTheProduct) {
  const ScopedEnvironment links("KRN_OUTPUT_VEXL_IMPLEMENT_LINKS", "");
  ZEMIQPFItemMgt_var(screw)->AddItem(c);
  // An item that is no product has no link.
  ASSERT_TRUE(ZEMIQPFItemMgt_var(screw)->AddItem(process));
  ZEMIQPFResourceManagement_var(check)->AddResource(
      r, ZEMIQPFResourceManagement::Process_Uses_Resource, false);
  ASSERT_EQ(Export(), S_OK);
  const auto ids = [this](const std::string& link, const std::string& role) {
    return Values(link + "/PLMRelation[C_Role='PLM_ImplementLink_" + role + "']/Ids/id");
  };
  EXPECT_THAT(Values("//ProductInstance/@name"),
              ElementsAre("Product List.1", "A.1", "B.1", "C.1", "Resource List.1", "R.1"));
  // The root product has only its reference, 1. After it come pairs of reference and instance, so
  // A is 4 and A.1 is 5.
  EXPECT_THAT(Values("//ProductInstance/@id"), ElementsAre("3", "5", "7", "9", "11", "13"));

  const std::string item = "//KRNFmiFunctionalModelImplementCnx[@root=14]/*";
  // The link is numbered right after the instance of Screw, 18, which moves Check up to 20 and 21.
  EXPECT_THAT(Values(item + "/@name"), ElementsAre("Implement Link Connection.19"));
  EXPECT_THAT(Values(item + "/AggregatedBy"), ElementsAre("15"));
  // Each end is a path of instances from the top: Mount and Screw on one side, Product List.1, A.1
  // and C.1 on the other. AggregatedBy holds the reference of the first source instance, here 15
  // for 16.
  EXPECT_THAT(ids(item, "Source"), ElementsAre("16", "18"));
  EXPECT_THAT(ids(item, "Target"), ElementsAre("3", "5", "9"));

  const std::string resource = "//KRNRmiResourceModelImplCnx[@root=1]/*";
  EXPECT_THAT(Values(resource + "/AggregatedBy"), ElementsAre("10"));
  // For a resource the roles are reversed: the activity is the target, and the path down to R.1 is
  // the source.
  EXPECT_THAT(ids(resource, "Target"), ElementsAre("21"));
  EXPECT_THAT(ids(resource, "Source"), ElementsAre("11", "13"));
}

TEST_F(ExchangeFile, TheRootAndTheResourcesAreMarkedAlikeEveryTime) {
  items->AddProduct(a);
  ZEMIMovable_var(r)->SetPosition(Placement(0, 0.5, 0, 2));
  ASSERT_EQ(Export(), S_OK);
  EXPECT_THAT(Values("//ProductReference/@name"),
              ElementsAre("PPR", "Product List", "A", "B", "C", "Resource List", "R"));
  EXPECT_THAT(Values("//ProductInstance[InstanceOf=4]/@name"), ElementsAre("A.1", "A.2"));
  EXPECT_THAT(Values("//*[@name='R.1']/Placement"), ElementsAre(testing::EndsWith("1 0.5 0 2")));
  EXPECT_THAT(Values("//ProductReference/V_discipline"),
              ElementsAre("PPRContext", "Organizational", "Organizational"));
  EXPECT_THAT(ChildNames("PPR"), ElementsAre("PartNumber", "V_discipline", "Extension"));
  EXPECT_THAT(ChildNames("R"), ElementsAre("V_discipline", "PartNumber", "Extension"));
  ExpectNoTraceOfTheExport();

  // Exporting the unchanged model again must give the same bytes, so no counter or mark may carry
  // over from the first run.
  const std::string first = ContentOf(path);
  ASSERT_EQ(Export(), S_OK);
  EXPECT_EQ(ContentOf(path), first);
}

TEST_F(ExchangeFile, TheScopeChoosesTheRoot) {
  using Names = std::vector<std::string>;
  // Whichever product is the root is marked PPRContext, so Resource List is not Organizational
  // when it is the root, as it is in a full export.
  const struct {
    int scope;
    Names references;
    Names disciplines;
  } cases[] = {
      {ZEMIVexlExportSettingAtt::kResourcesOnly,
       {"Resource List", "R"},
       {"PPRContext", "Organizational"}},
      {ZEMIVexlExportSettingAtt::kProductsOnly, {"Product List", "A", "B", "C"}, {"PPRContext"}},
      // The lists are not even looked for, and so keep their names.
      {-1, {"PPR", "Item", "A", "B", "C", "Resource", "R"}, {"PPRContext"}},
  };
  // The setting outlives the test, so it is put back on every way out, including the early return
  // of a failed ASSERT_EQ.
  const ScopeExit restoreScope([former = GetZEMVexlSettingCtrl().GetProcessExportScope()] {
    GetZEMVexlSettingCtrl().SetProcessExportScope(former);
  });
  for (const auto& [scope, references, disciplines] : cases) {
    GetZEMVexlSettingCtrl().SetProcessExportScope(scope);
    ASSERT_EQ(Export(), S_OK) << scope;
    EXPECT_EQ(Values("//ProductReference/@name"), references) << scope;
    EXPECT_EQ(Values("//ProductReference/V_discipline"), disciplines) << scope;
  }

  // With a third child, neither list is known.
  ppr->AddNewProduct("Third");
  // A full export can do without the lists and shows the names of the model. One limited to the
  // resources needs its list as the root, and so fails.
  GetZEMVexlSettingCtrl().SetProcessExportScope(0);
  EXPECT_EQ(Export(), S_OK);
  EXPECT_THAT(Values("//ProductReference/@name"),
              ElementsAre("PPR", "Item", "A", "B", "C", "Resource", "R", "Third"));
  GetZEMVexlSettingCtrl().SetProcessExportScope(ZEMIVexlExportSettingAtt::kResourcesOnly);
  EXPECT_EQ(Export(), E_FAIL);
}

/// Each element in document order: its name, its attribute values and, if it holds no elements, its
/// text, all bytes in hexadecimal. Python's XML reader makes the same of the file.
std::string Outline(const pugi::xml_document& file) {
  std::string outline;
  // Hexadecimal keeps line breaks and blanks in a text apart from those of the outline. The cast
  // matters where char is signed: 0xC3 would be negative and give an index before the table,
  // whereas now it gives 12 and 3, written c3.
  const auto hex = [&outline](std::string_view text) {
    for (const char c : text) {
      constexpr char kDigits[] = "0123456789abcdef";
      outline += {kDigits[static_cast<unsigned char>(c) >> 4], kDigits[c & 0xF]};
    }
  };
  // A stack in place of recursion. Children are pushed from last to first, so that the first is
  // taken next and the result is in document order, as with Python's iter.
  std::vector<pugi::xml_node> pending{file.document_element()};
  while (!pending.empty()) {
    const pugi::xml_node element = Pop(pending);
    outline += element.name();
    for (const pugi::xml_attribute attribute : element.attributes()) {
      // Python's reader takes a namespace for no attribute.
      if (std::string_view(attribute.name()).starts_with("xmlns")) continue;
      outline += ' ';
      hex(attribute.value());
    }
    outline += " |";
    if (!element.find_child(
            [](pugi::xml_node child) { return child.type() == pugi::node_element; })) {
      hex(element.text().get());
    }
    outline += '\n';
    for (pugi::xml_node child = element.last_child(); child; child = child.previous_sibling()) {
      if (child.type() == pugi::node_element) pending.push_back(child);
    }
  }
  return outline;
}

/// What Python's reader makes of the file, as Outline does, with its errors; nothing without
/// Python.
std::optional<std::string> PythonOutline(const std::string& path) {
  if (std::system("command -v python3 >/dev/null 2>&1") != 0) return std::nullopt;
  // Prints lines in the form that Outline builds: the name, each attribute value, such as 3134 for
  // "14", then the bar and the text. The path stands between apostrophes for the shell and must
  // contain none. Error output is joined in, so a file that Python rejects shows as a difference
  // that tells the reason.
  const std::string command =
      "python3 -c \"import sys, xml.etree.ElementTree as T\n"
      "for e in T.parse(sys.argv[1]).iter():\n"
      "  print(' '.join([e.tag, *(v.encode().hex() for v in e.attrib.values()), '|' +\n"
      "    ('' if len(e) else (e.text or '').encode().hex())]))\" '" +
      path + "' 2>&1";
  // If popen fails the pointer is null: the loop is skipped, pclose is not called, and the empty
  // result fails the comparison.
  const std::unique_ptr<FILE, decltype(&pclose)> python(popen(command.c_str(), "r"), pclose);
  std::string outline;
  char buffer[4096];
  for (std::size_t size;
       python && (size = std::fread(buffer, 1, sizeof buffer, python.get())) > 0;) {
    outline.append(buffer, size);
  }
  return outline;
}

TEST_F(ExchangeFile, EveryTextReadsBackAsItWasExceptWhatXmlCannotHold) {
  // XML readers turn a raw CR LF into LF, and raw tabs and line breaks in attributes into blanks;
  // pugixml by default also drops an element text of blanks alone. These cases hold only if the
  // file escapes such characters. In the last one 01 and 1B vanish, 7F stays, three sequences of
  // three bytes vanish, and FF becomes EF BF BD.
  const struct {
    std::string text, expected;
  } cases[] = {
      {"Drill\r\nthen ream", "Drill\r\nthen ream"},
      {"Bolt\rM8", "Bolt\rM8"},
      {"one\ntwo\tthree", "one\ntwo\tthree"},
      {"  blanks at both ends \t", "  blanks at both ends \t"},
      {" ", " "},
      {"\r\n\t", "\r\n\t"},
      {"Fr\xc3\xa4sen \xe2\x86\x92 \xf0\x9f\x94\xa7",
       "Fr\xc3\xa4sen \xe2\x86\x92 \xf0\x9f\x94\xa7"},
      {"<a & \"b\" 'c'> ]]>", "<a & \"b\" 'c'> ]]>"},
      // Control characters, U+FFFE and U+FFFF and lone surrogates are left out, and bytes that are
      // no character become U+FFFD.
      {"a\x01\x1b\x7f"
       "b\xef\xbf\xbf\xef\xbf\xbe\xed\xa0\x80\xff",
       "a\x7f"
       "b\xef\xbf\xbd"},
  };
  // Lists count from one here: this is B.1, instance 7 in the file, and not C.1, which is 9.
  const ZEMIProduct_var instance = a->ListChildren()[1];
  for (const auto& [text, expected] : cases) {
    mount->SetLabel(text);
    a->SetPartNumber(text);
    ASSERT_EQ(instance->SetInstanceName(text), S_OK);
    ASSERT_EQ(Export(), S_OK);
    EXPECT_THAT(Values("//*[@id=15]/@name | //*[@id=15]/PLM_ExternalID | //*[@id=16]/@name | "
                       "//*[@id=16]/PLM_ExternalID | //*[@id=4]/@name | //*[@id=4]/PartNumber | "
                       "//*[@id=7]/@name"),
                ElementsAre(expected, expected, expected, expected, expected, expected, expected))
        << testing::PrintToString(text);
    if (const std::optional<std::string> outline = PythonOutline(path)) {
      EXPECT_EQ(*outline, Outline(file)) << testing::PrintToString(text);
    }
  }
}

TEST_F(ExchangeFile, AnErrorLeavesTheModelTheLocaleAndAnEarlierFileAsTheyWere) {
  // A later call of setlocale may overwrite the text it returned, so former is a copy.
  const ScopeExit restoreLocale([former = std::string(std::setlocale(LC_NUMERIC, nullptr))] {
    std::setlocale(LC_NUMERIC, former.c_str());
  });
  // Has the number format of the C locale but another name, so a locale left at "C" after the
  // error is noticed below.
  ASSERT_TRUE(std::setlocale(LC_NUMERIC, "C.UTF-8"));
  directory.Write("plan.vexl", "earlier");
  const ScopedValue throws(ContainerSwitch::throws, true);
  EXPECT_THROW(Export(), ErrorPtr<ZEMInternalError>);
  ExpectNoTraceOfTheExport();
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C.UTF-8");
  EXPECT_EQ(ContentOf(path), "earlier");
}

TEST_F(ExchangeFile, AFileThatCannotBeWrittenIsAFailureThatTheUserIsShown) {
  ZEMApplicationFrame frame;
  frame.SetMainWindow(Make<ZEMObject>("Window"));
  ZEMApplicationFrame::SetFrame(&frame);
  // The application keeps a pointer to the local frame, which must be withdrawn before the frame
  // is destroyed. Declared after it, this guard runs first.
  const ScopeExit uninstall([] {
    SetHostObserver({});
    ZEMApplicationFrame::SetFrame(nullptr);
  });
  std::vector<std::string> dialogs;
  SetHostObserver([&](const HostRequest& request) {
    if (request.name == "ZEMFmuReporterDialogBox") dialogs.push_back(request.text.str());
  });

  // Here the folder of the target is missing, and in the next block the one for temporary files.
  // Both exports fail without a dialog and leave nothing behind.
  EXPECT_EQ(exporter->ExportData(document.get(), directory.Path("no/plan.vexl")), E_FAIL);
  {
    const ScopedEnvironment missing("ZEMTemp", directory.Path("no").c_str());
    EXPECT_EQ(Export(), E_FAIL);
  }
  EXPECT_TRUE(std::filesystem::is_empty(directory.Path()));
  EXPECT_THAT(dialogs, IsEmpty());

  // A folder now bears the name of the file to be written. Unlike the two failures above, this one
  // is shown, once, and the report names the file.
  std::filesystem::create_directory(path);
  EXPECT_EQ(Export(), E_FAIL);
  EXPECT_THAT(dialogs, ElementsAre("ReportingPanel"));
  EXPECT_THAT(SessionReporter().GetInfoList()[1]->GetMessage().str(), HasSubstr("plan.vexl"));
  ExpectNoTraceOfTheExport();
}

TEST_F(ExchangeFile, ADocumentIsExportedByItsPathAndLeftOpenOnlyIfItWas) {
  // Lost lives in a document of its own that is never saved, so once that document is removed the
  // process refers to something that cannot be found.
  const ZEMDocument_var lost = ZEMSpecGetObjectDocument(NewProduct("Lost"));
  items->AddProduct(PrdGiveDocRootProduct(lost.get()));
  const std::string input = directory.Path("plan.ZEMProcess");
  EXPECT_EQ(exporter->ExportData(input, path), E_FAIL);
  ASSERT_EQ(ZEMDocumentServices::SaveAs(*document, input), S_OK);
  EXPECT_EQ(exporter->ExportData(input, path), S_OK);
  ASSERT_TRUE(IsAlive(document));

  ZEMDocumentServices::Remove(*document);
  ZEMDocumentServices::Remove(*lost);
  EXPECT_EQ(exporter->ExportData(input, path), S_OK);
  // This time the export had to open the document itself, and has closed it again. The six
  // instances counted below are those of the fixture: Lost.1 is not in the file but is named in
  // the report.
  EXPECT_THAT(ZEMSession::GetPtrSession()->Documents(), IsEmpty());
  ASSERT_TRUE(file.load_file(path.c_str()));
  EXPECT_THAT(Values("//KRNFmiFunctionReference/@id"), SizeIs(4));
  EXPECT_THAT(Values("//ProductInstance/@id"), SizeIs(6));
  EXPECT_THAT(SessionReporter().GetInfoList()[1]->GetMessage().str(), HasSubstr("Lost.1"));
}

}  // namespace zenthra::test
