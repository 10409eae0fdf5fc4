// The names of feature types, late types and containers, so that everybody spells them alike.

#pragma once

#include "platform/runtime/Export.h"
#include "platform/runtime/ZEMUnicodeString.h"

namespace zenthra {

class ZEM_EXPORT ZEMQPFStrings {
 public:
  ZEMQPFStrings() = delete;

  static constexpr const char* ZEMProcess = "ZEMProcess";
  static constexpr const char* Activity = "Activity";
  static constexpr const char* PhysicalActivity = "PhysicalActivity";
  static constexpr const char* Process = "Process";
  static constexpr const char* LogicalActivity = "LogicalActivity";
  static constexpr const char* Start = "Start";
  static constexpr const char* Stop = "Stop";
  static constexpr const char* Feeder = "Feeder";
  static constexpr const char* Deliver = "Deliver";
  static constexpr const char* Switch = "Switch";
  static constexpr const char* OrIn = "OrIn";
  static constexpr const char* AndOut = "AndOut";
  static constexpr const char* AndIn = "AndIn";
  static constexpr const char* ControlInput = "ControlInput";
  static constexpr const char* ControlOutput = "ControlOutput";
  static constexpr const char* ControlFlow = "ControlFlow";
  static constexpr const char* ProductInput = "ProductInput";
  static constexpr const char* ProductOutput = "ProductOutput";
  static constexpr const char* ProductFlow = "ProductFlow";
  static constexpr const char* FilteredChild = "FilteredChild";
  static constexpr const char* AssociatedConnector = "AssociatedConnector";
  static constexpr const char* Item = "Item";
  static constexpr const char* Resource = "Resource";
  static constexpr const char* ProductContext = "ProductContext";
  static constexpr const char* ResourceContext = "ResourceContext";
  static constexpr const char* QPFLibCont = "QPFLibCont";
  static constexpr const char* ZEMQPFCont = "ZEMQPFCont";
  static constexpr const char* ZEMFeatCont = "ZEMFeatCont";
  static constexpr const char* ZEMProdCont = "ZEMProdCont";
  static constexpr const char* ZEMQPFPPRCont = "ZEMQPFPPRCont";
  static constexpr const char* ResourcesCont = "ResourcesCont";
  static constexpr const char* QPFProcessCont = "QPFProcessCont";
  static constexpr const char* QPFSimulationCont = "QPFSimulationCont";
  static constexpr const char* ZEMQPFResourceCont = "ZEMQPFResourceCont";
  static constexpr const char* ActivitySpecification = "ActivitySpecification";
  static constexpr const char* ResourcesRq = "ResourcesRq";
  static constexpr const char* PhysicalRsRq = "PhysicalRsRq";
  static constexpr const char* OrgProcess = "OrgProcess";
};

/// The same names as Unicode text, to pass without a conversion. Not for static initialisers.
class ZEM_EXPORT ZEMQPFUnicodes {
 public:
  ZEMQPFUnicodes() = delete;

  static const ZEMUnicodeString Activity;
  static const ZEMUnicodeString ActivitySpecification;
  static const ZEMUnicodeString ControlInput;
  static const ZEMUnicodeString ControlOutput;
  static const ZEMUnicodeString Deliver;
  static const ZEMUnicodeString Feeder;
  static const ZEMUnicodeString Item;
  static const ZEMUnicodeString OrgProcess;
  static const ZEMUnicodeString PhysicalActivity;
  static const ZEMUnicodeString PhysicalRsRq;
  static const ZEMUnicodeString ProductContext;
  static const ZEMUnicodeString Resource;
  static const ZEMUnicodeString ResourceContext;
  static const ZEMUnicodeString Start;
  static const ZEMUnicodeString Stop;
};

}  // namespace zenthra
