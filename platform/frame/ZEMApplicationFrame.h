// What the library may ask about the interactive application that hosts it. A host fills this in;
// a program without a user interface leaves it alone, and then there is no frame and no editor.

#pragma once

#include <optional>

#include "platform/documents/ZEMDocument.h"

namespace zenthra {

/// A set of commands that a user works with.
struct ZEMWorkbench {
  /// An interface derived from ZEMIQPFApplicativeCheck that is asked in its place, or null.
  const ZEMMetaClass* customInterface = nullptr;
};

class ZEM_EXPORT ZEMApplicationFrame {
 public:
  /// Null unless a host has set one, which stays the host's.
  static ZEMApplicationFrame* GetFrame();
  static void SetFrame(ZEMApplicationFrame* frame);

  /// Any object of the host's; it is passed back as the parent of dialogs. May be empty.
  const ZEMBaseUnknown_var& GetMainWindow() const { return _mainWindow; }
  void SetMainWindow(ObjectRef window) { _mainWindow = window.get(); }

  /// Whether the user wants to see warnings.
  bool GetDisplayAlerts() const { return _displayAlerts; }
  void SetDisplayAlerts(bool display) { _displayAlerts = display; }

  /// That of the current workshop.
  const std::optional<ZEMWorkbench>& GetCurrentWorkbench() const { return _workbench; }
  void SetCurrentWorkbench(std::optional<ZEMWorkbench> workbench) { _workbench = workbench; }

 private:
  ZEMBaseUnknown_var _mainWindow;
  bool _displayAlerts = true;
  std::optional<ZEMWorkbench> _workbench;
};

/// A document that a user is working on.
class ZEM_EXPORT ZEMFrmEditor {
 public:
  explicit ZEMFrmEditor(ObjectRef document) : _document(document) {}

  /// Null unless a host has set one, which stays the host's.
  static ZEMFrmEditor* GetCurrentEditor();
  static void SetCurrentEditor(ZEMFrmEditor* editor);

  /// Null once it is closed.
  ZEMDocument* GetDocument() const { return _document.Lock().get(); }

 private:
  Weak<ZEMDocument> _document;
};

/// The host's windows, of which the library only ever refreshes the navigation graph.
class ZEM_EXPORT ZEMFrmLayout {
 public:
  /// Null unless a host has set one, which stays the host's.
  static ZEMFrmLayout* GetCurrentLayout();
  static void SetCurrentLayout(ZEMFrmLayout* layout);

  /// Any object of the host's that stands for the navigation graph of the current window. Empty
  /// when that window shows none.
  void SetNavigGraph(ObjectRef graph) { _graph = graph.get(); }

  /// Tells the host "UpdateDisplay" with the graph. E_FAIL when there is none.
  HRESULT UpdateNavigGraph() const;

 private:
  ZEMBaseUnknown_var _graph;
};

}  // namespace zenthra
