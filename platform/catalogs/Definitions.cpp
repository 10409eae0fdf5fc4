// The start-ups of the built-in catalogs. Saved documents know them and their attributes by name.

#include "platform/catalogs/BuiltInCatalog.h"
#include "platform/catalogs/BuiltInCatalogs.h"

namespace zenthra {
namespace {

constexpr AttributeType kAny{tk_any};
constexpr AttributeType kBoolean{tk_boolean};
constexpr AttributeType kInteger{tk_integer};
constexpr AttributeType kReal{tk_double};
constexpr AttributeType kText{tk_string};
constexpr AttributeType kReference{tk_specobject};
constexpr AttributeType kLink{tk_external};
constexpr AttributeType kOwned{tk_component};
constexpr AttributeType kReals{tk_list, tk_double};
constexpr AttributeType kTexts{tk_list, tk_string};
constexpr AttributeType kReferences{tk_list, tk_specobject};
constexpr AttributeType kLinks{tk_list, tk_external};
constexpr AttributeType kOwnedList{tk_list, tk_component};
constexpr AttributeType kOwnedSet{tk_list, tk_component, true};

// Writes to the start-up itself, so the attributes must already be declared on its type or on a
// base of it.
void ZeroReals(ZEMSpecObject& startUp, std::initializer_list<std::string_view> attributes) {
  for (const std::string_view attribute : attributes) startUp.SetDouble(Attribute(attribute), 0.0);
}

// Makes a start-up its own activity type, as ActivityType links back to the very feature that
// holds it. The three attributes are not declared here: the Define call before each use has to
// list them.
void MakeActivityType(ZEMSpecObject& startUp, TextList authorizedChildren) {
  startUp.SetBoolean(Attribute("Instanciable"), true);
  startUp.SetSpecObject(Attribute("ActivityType"), &startUp);
  startUp.SetStrings(Attribute("AuthorizedChild"), std::move(authorizedChildren));
}

void DefineLiterals(BuiltInCatalog& catalog) {
  // Value is declared once, on the base, as tk_any. That lets each derived start-up hold a value
  // of its own kind, such as 0.0 in KvoReal and the integer 0 in KvoInteger.
  auto& parameter = catalog.Define(
      "KvoParameter", nullptr,
      {{kAny, {"Value"}}, {kInteger, {"UserAccess"}}, {kReference, {"Enumeration"}}});
  parameter.SetInteger(Attribute("UserAccess"), 3);
  catalog.Define("KvoReal", &parameter).SetDouble(Attribute("Value"), 0.0);
  catalog.Define("KvoInteger", &parameter).SetInteger(Attribute("Value"), 0);
  catalog.Define("KvoString", &parameter).SetString(Attribute("Value"), "");
  // Has no base, so it is not a kind of KvoParameter, and code that tests for that kind, as
  // FeatureCloner::Clone does, passes it by.
  catalog.Define("KvoEnumeration", nullptr, {{kTexts, {"Values"}}});

  // Also the base of the relation types that DefineDynamicActivity puts in the process catalog, so
  // an attribute added or renamed here changes those too.
  auto& relation = catalog.Define("KvoRelation", nullptr,
                                  {{kReferences, {"Inputs", "Outputs"}},
                                   {kBoolean, {"Active"}},
                                   {kInteger, {"UserAccess"}},
                                   {kText, {"Body", "Comment", "Family"}}});
  relation.SetInteger(Attribute("UserAccess"), 3);
  catalog.Define("KvoFormula", &relation);
  catalog.Define("KvoCheck", &relation);
}

void DefineConnectors(BuiltInCatalog& catalog) {
  auto& control = catalog.Define("ControlIO", nullptr);
  catalog.Define("ControlInput", &control);
  catalog.Define("ControlOutput", &control);
  // ControlInput and ControlOutput are here the names of two reference attributes. They match the
  // names of the types above, but nothing in the declaration ties an attribute to the type of that
  // name.
  catalog
      .Define("ControlFlow", nullptr,
              {{kReference, {"ControlInput", "ControlOutput"}}, {kBoolean, {"LoopBack"}}})
      .SetBoolean(Attribute("LoopBack"), false);

  auto& product = catalog.Define("ProductIO", nullptr,
                                 {{kText, {"Label"}}, {kLink, {"ProdInst", "DefaultItem"}}});
  catalog.Define("ProductInput", &product);
  catalog.Define("ProductOutput", &product);
  catalog.Define("ProductFlow", nullptr, {{kReference, {"Input", "Output"}}});
}

// Needs DefineConnectors to have run on the same catalog and DefineLiterals on the other, because
// the results of Find are dereferenced below.
void DefineActivities(BuiltInCatalog& catalog, const BuiltInCatalog& literals) {
  // The base of physical and logical activities. Its owned lists, such as PInputs and POutputs,
  // are declared here once and filled further down on the start-ups that need a component from the
  // outset.
  auto& activity = catalog.Define(
      "Activity", nullptr,
      {{kText, {"Label", "processid", "Description", "Representation"}},
       {kOwnedList, {"CInputs", "COutputs", "PInputs", "POutputs", "ActivitySpecs"}},
       {kOwned, {"Condition"}},
       {kReference, {"SpecifiedBeginning", "SpecifiedCT", "CalculatedCT"}},
       {kReal,
        {"newSpecifiedBeginning", "newSpecifiedCT", "newCalculatedCT", "CalculatedBeginTime"}},
       {kTexts, {"AuthorizedItems"}},
       {kReferences, {"State", "TimeConstraints", "3DContext", "3DBeginStates", "3DEndStates"}},
       {kLink, {"CopyPasteSource"}},
       {kInteger, {"SourceTimeStamp"}}});
  // A logical node takes no time: its cycle time enters every computed time and cannot be set.
  ZeroReals(activity,
            {"newSpecifiedBeginning", "newSpecifiedCT", "newCalculatedCT", "CalculatedBeginTime"});

  auto& physical = catalog.Define("PhysicalActivity", &activity,
                                  {{kLink, {"DetailIn", "ActivityType"}},
                                   {kOwnedList, {"Sons", "CFSons", "PFSons"}},
                                   {kOwnedSet, {"Aggregated"}},
                                   {kReference, {"ResourcesRq", "ActionMethod"}},
                                   {kReferences, {"LstPositions", "Positions"}},
                                   {kBoolean, {"Instanciable", "IsRoot"}},
                                   {kText, {"ActivityOperator"}},
                                   {kTexts, {"AuthorizedChild"}}});
  // Replaces the 0.0 that the base start-up was given: a physical activity begins with a specified
  // cycle time of 5.0, while a logical one is given no value of its own.
  physical.SetDouble(Attribute("newSpecifiedCT"), 5.0);
  MakeActivityType(physical, {"PhysicalActivity"});

  auto& logical = catalog.Define("LogicalActivity", &activity);
  // The junctions declare nothing beyond what LogicalActivity has, so their type names are all
  // that tells them apart.
  for (const char* junction : {"AndIn", "AndOut", "OrIn"}) catalog.Define(junction, &logical);
  // Each of the four declares AssociatedConnector for itself. Their nearest common type is
  // LogicalActivity, which lacks that attribute, so a test for that kind does not show that it is
  // there.
  for (const char* boundary : {"Start", "Stop", "Feeder", "Deliver"}) {
    catalog.Define(boundary, &logical, {{kReference, {"AssociatedConnector"}}});
  }
  // A Feeder starts with one product output and a Deliver with one product input. Both attributes
  // are owned lists from Activity, so the component joins a list and does not fill a single slot.
  catalog.AddComponent(*catalog.Find("Feeder"), "POutputs", *catalog.Find("ProductOutput"));
  catalog.AddComponent(*catalog.Find("Deliver"), "PInputs", *catalog.Find("ProductInput"));
  auto& choice =
      catalog.Define("Switch", &logical, {{kReference, {"Rule"}}, {kOwned, {"CurrentOutput"}}});
  // The component's start-up lies in the literals catalog, but the component itself is added to
  // this one, under the name "Switch.CurrentOutput".
  catalog.AddComponent(choice, "CurrentOutput", *literals.Find("KvoInteger"));

  // Not derived from Activity, so names that both have, such as Label, AuthorizedItems and
  // SpecifiedCT, are declared again. A test for the kind Activity does not cover it, and a change
  // to the attributes of Activity does not reach it.
  auto& organisational = catalog.Define("OrgProcess", nullptr,
                                        {{kLink, {"ActivityType"}},
                                         {kOwnedList, {"Children"}},
                                         {kBoolean, {"Instanciable", "IsRoot"}},
                                         {kText, {"Label", "Description", "Representation"}},
                                         {kTexts, {"AuthorizedChild", "AuthorizedItems"}},
                                         {kReference, {"SpecifiedCT", "SpecifiedBeginning"}}});
  // The lists of authorized children are not symmetric: an OrgProcess names both itself and
  // PhysicalActivity, whereas a PhysicalActivity names its own kind alone.
  MakeActivityType(organisational, {"PhysicalActivity", "OrgProcess"});

  catalog.Define("FilteredChild", nullptr, {{kReference, {"RelatedTo"}}});
  // The base comes from the literals catalog. A type may derive from one in another catalog,
  // provided that one has been defined by then.
  catalog.Define("ActivityStateEnum", literals.Find("KvoEnumeration"))
      .SetStrings(Attribute("Values"), {"Executee", "NonExecutee", "Start", "End"});
}

void DefineAssignments(BuiltInCatalog& catalog) {
  catalog.Define("ActivitySpecification", nullptr,
                 {{kLink, {"WorkingOn"}},
                  {kReference, {"WorkingOnSpec", "WorkingOnInput", "TargetState"}},
                  {kText, {"WorkingOnItemType", "Operator"}},
                  {kBoolean, {"IsItemFirstUse"}}});
  catalog.Define(
      "PhysicalRsRq", nullptr,
      {{kLinks, {"FullFill"}}, {kReference, {"PhysicActivity"}}, {kInteger, {"LinkType"}}});
  catalog.Define(
      "ResourceRq", nullptr,
      {{kText, {"Name", "Goal"}}, {kReferences, {"DeviceSpecsList", "PossibleDeviceSpecsList"}}});
  catalog.Define("DeviceSpec", nullptr, {{kText, {"Name", "Type"}}, {kInteger, {"DeviceNbr"}}});
  catalog.Define(
      "QPFPosition", nullptr,
      {{kReals, {"Matrix"}}, {kLink, {"Reference", "Component"}}, {kText, {"PositionName"}}});
  // This type and the next have the same single attribute, so a reader has to go by the type to
  // know which context it holds.
  catalog.Define("ProductContext", nullptr, {{kLinks, {"ListContext"}}});
  catalog.Define("ResourceContext", nullptr, {{kLinks, {"ListContext"}}});
  catalog.Define("QPFVersionSU", nullptr, {{kText, {"Release"}}});
}

void DefineDynamicActivity(BuiltInCatalog& catalog, const BuiltInCatalog& literals) {
  auto& dynamic = catalog.Define(
      "DynamicActivity", nullptr,
      {{kReference,
        {"StaticActivity", "Beginning", "End", "CycleTime", "DynState", "DynCondition"}},
       {kReal, {"newBeginning", "newEnd", "newCycleTime"}},
       {kOwned, {"BeginRel", "BeginRelNP", "CTRel", "EndRel", "CTRelNC"}},
       {kText, {"Label"}}});
  // The computed times start from zero on the start-up, before the relations that name two of them
  // as outputs are attached.
  ZeroReals(dynamic, {"newBeginning", "newEnd", "newCycleTime"});

  // Defines a relation type, gives the dynamic activity a component of it and names the attribute
  // that it computes. The output is set on the component and not on the relation's start-up,
  // because it refers to this one father. The component is returned so that inputs can be added.
  const auto addRelation = [&](const char* attribute, const char* type, const char* output) {
    ZEMSpecObject& startUp = catalog.Define(type, literals.Find("KvoRelation"));
    ZEMSpecObject& relation = catalog.AddComponent(dynamic, attribute, startUp);
    relation.AppendAttributeRef(Attribute("Outputs"), {&dynamic, InternAttribute(output)});
    return &relation;
  };
  // BeginRel and BeginRelNP both have newBeginning as output. CTRel takes that same attribute as
  // input and gives newCycleTime, so the cycle time depends on the beginning and not the other way
  // round.
  addRelation("BeginRel", "QPFBeginRelation", "newBeginning");
  addRelation("BeginRelNP", "QPFBeginRelationNP", "newBeginning");
  addRelation("CTRel", "QPFCTRelation", "newCycleTime")
      ->AppendAttributeRef(Attribute("Inputs"), {&dynamic, InternAttribute("newBeginning")});
}

}  // namespace

BuiltInCatalogs::BuiltInCatalogs()
    : process(kProcessCatalog, "QPFLibCont"),
      literals(kLiteralsCatalog, "CatalogCont"),
      timeConstraints(kTimeConstraintCatalog, "CatalogCont"),
      products(kProductCatalog, "CatalogCont"),
      pprProducts(kPPRProductCatalog, "CatalogCont"),
      descriptions(kDescriptionCatalog, "CatalogCont") {
  // The order matters. The process definitions look up KvoInteger, KvoEnumeration and KvoRelation,
  // so the literals come first, and the activities look up ProductInput and ProductOutput, so the
  // connectors precede them.
  DefineLiterals(literals);
  DefineConnectors(process);
  DefineActivities(process, literals);
  DefineAssignments(process);
  DefineDynamicActivity(process, literals);

  timeConstraints.Define("ZEMPCSTIMECSTEXT", nullptr, {{kReferences, {"_Relations"}}});
  timeConstraints.Define("ZEMPCSTIMECST", nullptr,
                         {{kLink, {"_Master", "_Slave"}}, {kInteger, {"_Type"}}});

  auto& product = products.Define("ASMPRODUCT", nullptr,
                                  {{kText, {"PartNumber", "InstanceName"}},
                                   {kOwnedList, {"Components"}},
                                   {kReals, {"Placement"}},
                                   {kBoolean, {"IsRoot", "VisuMode"}}});
  // Derives from a start-up of the products catalog, which must therefore be defined first. It
  // adds no attributes of its own.
  pprProducts.Define("ASMPRODUCTSETUP", &product);

  // AddCatalogDescription and ZEMCatalogDescriptionExt use this type and both attributes by name,
  // so the strings there have to change along with these.
  descriptions.Define("CatalogDescription", nullptr,
                      {{kLink, {"Described"}}, {kBoolean, {"IsWholeDocument"}}});
}

}  // namespace zenthra
