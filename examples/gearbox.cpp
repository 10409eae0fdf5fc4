// Plans the assembly of a gearbox, computes its times, and saves, opens and exports the plan.
//
//   gearbox DIRECTORY

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "flows/ZEMQPFLinkServices.h"
#include "platform/clipboard/ZEMCCP_Actor.h"
#include "platform/documents/ZEMSession.h"
#include "platform/exchange/ZEMIExportTypeManager.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFDynamicActivity.h"
#include "platform/process_interfaces/ZEMIQPFExecution.h"
#include "platform/process_interfaces/ZEMIQPFExecutionMgt.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"
#include "platform/process_interfaces/ZEMIQPFProcessContainer.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "platform/products/ZEMPrdServices.h"
#include "platform/runtime/ZEMError.h"

// An object is used through handles on its interfaces. Converting a handle asks the object for
// another of them: `ZEMIQPFItemMgt_var(activity)` is the same activity, as something that has
// items.

namespace zenthra {
namespace {

using Activity = ZEMIQPFActivity_var;

constexpr const char16_t* kExecution = u"Estimate";

void Check(HRESULT result) {
  if (SUCCEEDED(result)) return;
  const ZEMError_var error = ZEMGetLastError(result);
  std::fprintf(stderr, "%s\n", error ? error->GetNLSMessage().CastToCharPtr() : "A step failed.");
  std::exit(EXIT_FAILURE);
}

void Save(ZEMDocument& document, const std::string& path) {
  Check(ZEMDocumentServices::SaveAs(document, path));
  std::printf("Wrote %s\n", path.c_str());
}

/// A product with its components, in a file of its own.
ZEMIProduct_var NewProduct(const std::string& name, const TextList& components) {
  ZEMDocument_var document;
  Check(ZEMDocumentServices::New("ZEMProduct", document));
  const ZEMIProduct_var product = PrdGiveDocRootProduct(document.get());
  product->SetPartNumber(name);
  for (const ZEMUnicodeString& component : components) product->AddNewProduct(component);
  Save(*document, name + ".ZEMProduct");
  return product;
}

/// The components of the first of some products.
ObjectList ComponentsOf(ObjectList* products) {
  return ZEMIProduct_var(Take(products)[1])->ListChildren();
}

Activity AddActivity(const Activity& father, const char* label) {
  const Activity activity = ZEMIQPFChildManagement_var(father)->CreateChild("PhysicalActivity");
  activity->SetLabel(label);
  return activity;
}

Activity AddOperation(const Activity& station, const char* label, double minutes,
                      const ZEMBaseUnknown_var& item, const ZEMBaseUnknown_var& resource) {
  const Activity operation = AddActivity(station, label);
  operation->SetSpecifiedCycleTime(minutes);
  ZEMIQPFItemMgt_var(operation)->AddItem(item);
  Check(ZEMIQPFResourceManagement_var(operation)->AddResource(
      resource, ZEMIQPFResourceManagement::Process_Uses_Resource, false));
  return operation;
}

/// `second` begins when `first` has ended. Activities that nothing links run side by side.
void Link(const Activity& first, const Activity& second) {
  Check(ZEMQPFLinkServices::Link(first, second));
}

/// An execution mirrors the process in dynamic activities, which carry the computed times and
/// follow every later change. Gives the one that stands for the whole process.
ZEMIQPFDynamicActivity_var Execute(const Activity& process) {
  ZEMIQPFExecution_var execution;
  Check(
      ZEMIQPFExecutionMgt_var(process)->CreateExecution(kExecution, Out(execution), true, nullptr));
  ZEMIQPFActivityRoot_var root;
  Check(execution->GetRootDynamicActivity(Out(root)));
  return root;
}

void PrintTimes(const ZEMIQPFDynamicActivity_var& activity, int indent = 0) {
  std::printf("%*s%-*s%6g%6g%6g\n", indent, "", 24 - indent,
              activity->GetStaticActivity()->GetLabel().CastToCharPtr(),
              activity->GetBeginningValue(), activity->GetCycleTimeValue(),
              activity->GetEndValue());
  auto children = Answering<ZEMIQPFDynamicActivity>(
      Take(ZEMIQPFChildManagement_var(activity)->GetChildren("PhysicalActivity")));
  std::ranges::stable_sort(children, {}, [](auto& child) { return child->GetBeginningValue(); });
  for (const auto& child : children) PrintTimes(child, indent + 2);
}

void PlanGearbox() {
  // A new process document holds an empty process. Bring the products into it.
  ZEMDocument_var document;
  Check(ZEMDocumentServices::New("ZEMProcess", document));
  const ZEMIQPFProcessContainer_var plan = document->GetRootContainer();
  plan->AddProducts(NewProduct("Gearbox", {"Housing", "Shaft", "Gear", "Seal"}));
  plan->AddResources(NewProduct("Workshop", {"Washer", "Press", "Bench", "Test rig"}));
  const ObjectList items = ComponentsOf(plan->GetProducts());
  const ObjectList tools = ComponentsOf(plan->GetResources());
  const auto housing = items[1], shaft = items[2], gear = items[3], seal = items[4];
  const auto washer = tools[1], press = tools[2], bench = tools[3], rig = tools[4];

  // Three stations, one after the other.
  const Activity process = Take(plan->GetAllRootActivities())[1];
  const Activity preparation = AddActivity(process, "Preparation");
  const Activity assembly = AddActivity(process, "Assembly");
  const Activity test = AddActivity(process, "Test");
  Link(preparation, assembly);
  Link(assembly, test);

  AddOperation(preparation, "Wash housing", 4, housing, washer);
  AddOperation(preparation, "Press bearings", 6, shaft, press);

  const Activity fitShaft = AddOperation(assembly, "Fit shaft", 8, shaft, bench);
  const Activity fitGear = AddOperation(assembly, "Fit gear", 5, gear, press);
  const Activity fitSeal = AddOperation(assembly, "Fit seal", 3, seal, bench);
  const Activity close = AddOperation(assembly, "Close housing", 4, housing, bench);
  for (const Activity& between : {fitGear, fitSeal}) {
    Link(fitShaft, between);
    Link(between, close);
  }

  const Activity fill = AddOperation(test, "Fill with oil", 2, housing, rig);
  Link(fill, AddOperation(test, "Run in", 7, gear, rig));

  const ZEMIQPFDynamicActivity_var times = Execute(process);
  std::printf("\n%-24s%6s%6s%6s\n", "Activity", "Begin", "Cycle", "End");
  PrintTimes(times);

  fitSeal->SetSpecifiedCycleTime(9);
  std::printf("\nWith 9 minutes for the seal: %g minutes\n", times->GetCycleTimeValue());

  // The format "QPF_IR" keeps the items and the resources of what is pasted.
  ZEMCCP_Actor::Copy({test});
  const Activity secondTest = ZEMCCP_Actor::Paste({process}, "QPF_IR")[1];
  secondTest->SetLabel("Second test");
  Link(test, secondTest);
  std::printf("With a second test: %g minutes\n\n", times->GetCycleTimeValue());

  Save(*document, "Gearbox.ZEMProcess");
  ZEMDocumentServices::Remove(*document);
}

void OpenAndExport() {
  ZEMDocument_var document;
  Check(ZEMDocumentServices::OpenDocument("Gearbox.ZEMProcess", document));
  const ZEMIQPFProcessContainer_var plan = document->GetRootContainer();
  const Activity process = Take(plan->GetAllRootActivities())[1];
  std::printf("Opened again: %g minutes\n", Execute(process)->GetCycleTimeValue());

  Check(FindExportType("ZEMProcess", "vexl")->ExportData(document.get(), "Gearbox.vexl"));
  std::printf("Wrote Gearbox.vexl\n");
}

}  // namespace
}  // namespace zenthra

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: gearbox DIRECTORY\n");
    return EXIT_FAILURE;
  }
  std::error_code error;
  std::filesystem::create_directories(argv[1], error);
  if (!error) std::filesystem::current_path(argv[1], error);
  if (error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.message().c_str());
    return EXIT_FAILURE;
  }
  std::printf("The files go to %s\n", argv[1]);
  zenthra::PlanGearbox();
  zenthra::OpenAndExport();
}
