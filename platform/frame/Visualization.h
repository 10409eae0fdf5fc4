// Asking for objects to be drawn.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIObjVisualization);
ZEM_DECLARE_HANDLE(ZEMIRedrawEvent);

/// A host binds it to the documents that it can show.
class ZEMIObjVisualization : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIObjVisualization, ZEMBaseUnknown);

 public:
  virtual HRESULT Visualize() = 0;
};

/// Answered by products and containers, which tell the host "Redraw".
class ZEMIRedrawEvent : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIRedrawEvent, ZEMBaseUnknown);

 public:
  virtual void Redraw() = 0;
};

/// Redraws an object that can be, and says whether it could.
inline bool Redraw(ObjectRef object) {
  ZEMIRedrawEvent* event = As<ZEMIRedrawEvent>(object);
  if (event) event->Redraw();
  return event != nullptr;
}

/// These tell the host that a product which it may be showing has changed, or is going.
class ZEM_EXPORT ZEMIModelEvents {
 public:
  ZEMIModelEvents() = delete;
  static void DispatchModify(ObjectRef product);
  static void DispatchDelete(ObjectRef product);
};

}  // namespace zenthra
