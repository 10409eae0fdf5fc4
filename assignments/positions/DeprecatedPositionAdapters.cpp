// What keeps the two former position interfaces working. Both warn on a trace.

#include <string>

#include "assignments/positions/ZEMEPcsPosition.h"
#include "foundation/interfaces/ZEMIPcsPositionMgt.h"
#include "foundation/interfaces/ZEMIQPFPosition_Object.h"
#include "foundation/interfaces/ZEMIQPFPosition_Reference.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Diagnostics.h"

namespace zenthra {
namespace {

// The text is built only when the trace is active, so a silent warning costs little. The message
// is framed by two lines of asterisks above and below, each as long as itself: "abc" gets lines of
// three.
void Warn(std::string_view message) {
  const ZEMTrace trace("TraceForPosToSup", message);
  if (!trace.IsActive()) return;
  const std::string rule = std::string(message.size(), '*') + '\n';
  trace.TraPut(rule + rule + std::string(message) + '\n' + rule + rule);
}

}  // namespace

// Inherits the whole behaviour of a position and adds only the warning, given once for each object
// made.
class ZEMQPFPosition_Object : public ZEMEPcsPosition {
  ZEM_COMPONENT(ZEMQPFPosition_Object);

 public:
  ZEMQPFPosition_Object() { Warn("YOU SHOULD NOT USE ZEMIQPFPosition_Object but ZEMIPcsPosition"); }
};

ZEM_IMPLEMENT(ZEMQPFPosition_Object, Extension, ZEMBaseUnknown, "QPFPosition");
ZEM_TIE(ZEMIQPFPosition_Object, ZEMQPFPosition_Object);

// Holds no positions of its own: each operation goes to the ZEMIPcsPositionMgt of the same
// activity.
class ZEMQPFPosition_Reference : public ZEMBaseUnknown {
  ZEM_COMPONENT(ZEMQPFPosition_Reference);

 public:
  ZEMQPFPosition_Reference() { Warn(kWarning); }

  HRESULT AddPosition(ZEMIQPFPosition_Object* position) {
    return WarnAndForward()->AddPosition(As<ZEMIPcsPosition>(position));
  }

  // S_OK comes back whether or not there is a position at that index. oPosition is written only
  // when one was found, so a caller sets it to null first and tests it afterwards.
  HRESULT GetPosition(int index, ZEMIQPFPosition_Object** oPosition) {
    ZEMIPcsPosition_var position;
    WarnAndForward()->GetPosition(index, Out(position));
    if (position) QueryInto(position, oPosition);
    return S_OK;
  }

  HRESULT GetNumberOfPositions(int* oCount) {
    return WarnAndForward()->GetNumberOfPositions(oCount);
  }

 private:
  static constexpr const char* kWarning =
      "YOU SHOULD NOT USE ZEMIQPFPosition_Reference but ZEMIPcsPositionMgt";

  // Converting this to the handle asks the same object for its other interface. The warning is
  // repeated here, so it appears at every call and not just at construction.
  ZEMIPcsPositionMgt_var WarnAndForward() {
    Warn(kWarning);
    return this;
  }
};

ZEM_IMPLEMENT(ZEMQPFPosition_Reference, Extension, ZEMBaseUnknown, "PhysicalActivity");
ZEM_TIE(ZEMIQPFPosition_Reference, ZEMQPFPosition_Reference);

}  // namespace zenthra
