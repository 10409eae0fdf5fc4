// Makes the library's interfaces known by name and by identifier as soon as it is loaded, also
// those that only a host implements, and marks them as the library's own.

#include "foundation/interfaces/ZEMICSPState.h"
#include "foundation/interfaces/ZEMIDynamicActivityMgt.h"
#include "foundation/interfaces/ZEMIPcsAbstractActivity.h"
#include "foundation/interfaces/ZEMIPcsActivity.h"
#include "foundation/interfaces/ZEMIPcsControlFlow.h"
#include "foundation/interfaces/ZEMIPcsControlIO.h"
#include "foundation/interfaces/ZEMIPcsFilteredChild.h"
#include "foundation/interfaces/ZEMIPcsFlowMgt.h"
#include "foundation/interfaces/ZEMIPcsPositionMgt.h"
#include "foundation/interfaces/ZEMIPcsProductFlow.h"
#include "foundation/interfaces/ZEMIPcsProductIO.h"
#include "foundation/interfaces/ZEMIQPFActionMethodManagement.h"
#include "foundation/interfaces/ZEMIQPFActivityEvents.h"
#include "foundation/interfaces/ZEMIQPFActivityModificationEvents.h"
#include "foundation/interfaces/ZEMIQPFActivityRootFactory.h"
#include "foundation/interfaces/ZEMIQPFApplicationCCPExit.h"
#include "foundation/interfaces/ZEMIQPFApplicativeCheck.h"
#include "foundation/interfaces/ZEMIQPFCCPPostAction.h"
#include "foundation/interfaces/ZEMIQPFConditionMgt.h"
#include "foundation/interfaces/ZEMIQPFDeviceSpec.h"
#include "foundation/interfaces/ZEMIQPFEvent.h"
#include "foundation/interfaces/ZEMIQPFImportContainer.h"
#include "foundation/interfaces/ZEMIQPFInsertContextAppExit.h"
#include "foundation/interfaces/ZEMIQPFInternalProcessCont.h"
#include "foundation/interfaces/ZEMIQPFLibraryContainer.h"
#include "foundation/interfaces/ZEMIQPFMBOMFactory.h"
#include "foundation/interfaces/ZEMIQPFMonoProcessContainer.h"
#include "foundation/interfaces/ZEMIQPFPosition_Object.h"
#include "foundation/interfaces/ZEMIQPFPosition_Reference.h"
#include "foundation/interfaces/ZEMIQPFProcContCCP.h"
#include "foundation/interfaces/ZEMIQPFProcessCreation.h"
#include "foundation/interfaces/ZEMIQPFProcessFactory.h"
#include "foundation/interfaces/ZEMIQPFReparentResourceAppExit.h"
#include "foundation/interfaces/ZEMIQPFReparentResourcePostAction.h"
#include "foundation/interfaces/ZEMIQPFResourceRq.h"
#include "foundation/interfaces/ZEMIQPFResult.h"
#include "foundation/interfaces/ZEMIQPFStateMgt.h"
#include "foundation/interfaces/ZEMIQPFWhere.h"

namespace zenthra {

namespace {

constexpr ZEMMetaClass* (*kInterfaces[])() = {
    &ZEMICSPState::MetaObject,
    &ZEMIDynamicActivityMgt::MetaObject,
    &ZEMIPcsAbstractActivity::MetaObject,
    &ZEMIPcsActivity::MetaObject,
    &ZEMIPcsControlFlow::MetaObject,
    &ZEMIPcsControlIO::MetaObject,
    &ZEMIPcsFilteredChild::MetaObject,
    &ZEMIPcsFlowMgt::MetaObject,
    &ZEMIPcsPositionMgt::MetaObject,
    &ZEMIPcsProductFlow::MetaObject,
    &ZEMIPcsProductIO::MetaObject,
    &ZEMIQPFActionMethodManagement::MetaObject,
    &ZEMIQPFActivityEvents::MetaObject,
    &ZEMIQPFActivityModificationEvents::MetaObject,
    &ZEMIQPFActivityRootFactory::MetaObject,
    &ZEMIQPFApplicationCCPExit::MetaObject,
    &ZEMIQPFApplicativeCheck::MetaObject,
    &ZEMIQPFCCPPostAction::MetaObject,
    &ZEMIQPFConditionMgt::MetaObject,
    &ZEMIQPFDeviceSpec::MetaObject,
    &ZEMIQPFEvent::MetaObject,
    &ZEMIQPFImportContainer::MetaObject,
    &ZEMIQPFInsertContextAppExit::MetaObject,
    &ZEMIQPFInternalProcessCont::MetaObject,
    &ZEMIQPFLibraryContainer::MetaObject,
    &ZEMIQPFMBOMFactory::MetaObject,
    &ZEMIQPFMonoProcessContainer::MetaObject,
    &ZEMIQPFPosition_Object::MetaObject,
    &ZEMIQPFPosition_Reference::MetaObject,
    &ZEMIQPFProcContCCP::MetaObject,
    &ZEMIQPFProcessCreation::MetaObject,
    &ZEMIQPFProcessFactory::MetaObject,
    &ZEMIQPFReparentResourceAppExit::MetaObject,
    &ZEMIQPFReparentResourcePostAction::MetaObject,
    &ZEMIQPFResourceRq::MetaObject,
    &ZEMIQPFResult::MetaObject,
    &ZEMIQPFStateMgt::MetaObject,
    &ZEMIQPFWhere::MetaObject,
};

[[maybe_unused]] const bool kRegistered = [] {
  for (const auto metaObject : kInterfaces) metaObject()->SetFWname(ZEM_FRAMEWORK_NAME);
  return true;
}();

}  // namespace
}  // namespace zenthra
