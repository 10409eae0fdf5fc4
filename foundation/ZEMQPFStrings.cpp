#include "foundation/ZEMQPFStrings.h"

namespace zenthra {

const ZEMUnicodeString ZEMQPFUnicodes::Activity = ZEMQPFStrings::Activity;
const ZEMUnicodeString ZEMQPFUnicodes::ActivitySpecification = ZEMQPFStrings::ActivitySpecification;
const ZEMUnicodeString ZEMQPFUnicodes::ControlInput = ZEMQPFStrings::ControlInput;
const ZEMUnicodeString ZEMQPFUnicodes::ControlOutput = ZEMQPFStrings::ControlOutput;
const ZEMUnicodeString ZEMQPFUnicodes::Deliver = ZEMQPFStrings::Deliver;
const ZEMUnicodeString ZEMQPFUnicodes::Feeder = ZEMQPFStrings::Feeder;
const ZEMUnicodeString ZEMQPFUnicodes::Item = ZEMQPFStrings::Item;
const ZEMUnicodeString ZEMQPFUnicodes::OrgProcess = ZEMQPFStrings::OrgProcess;
const ZEMUnicodeString ZEMQPFUnicodes::PhysicalActivity = ZEMQPFStrings::PhysicalActivity;
const ZEMUnicodeString ZEMQPFUnicodes::PhysicalRsRq = ZEMQPFStrings::PhysicalRsRq;
const ZEMUnicodeString ZEMQPFUnicodes::ProductContext = ZEMQPFStrings::ProductContext;
const ZEMUnicodeString ZEMQPFUnicodes::Resource = ZEMQPFStrings::Resource;
const ZEMUnicodeString ZEMQPFUnicodes::ResourceContext = ZEMQPFStrings::ResourceContext;
const ZEMUnicodeString ZEMQPFUnicodes::Start = ZEMQPFStrings::Start;
const ZEMUnicodeString ZEMQPFUnicodes::Stop = ZEMQPFStrings::Stop;

}  // namespace zenthra
