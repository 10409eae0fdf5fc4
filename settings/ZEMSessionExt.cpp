// The session's facade over the library and tree settings.

#include "platform/process_interfaces/ZEMIQPFConfig.h"
#include "platform/process_interfaces/ZEMIQPFLibTabSettingAtt.h"
#include "platform/process_interfaces/ZEMIQPFTreeTabSettingAtt.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/ZEMObject.h"

namespace zenthra {

// Answers the session's configuration interface by forwarding to the library and tree settings,
// and holds no values of its own. Each call asks for the component anew, so nothing here can go
// stale between calls. The tree accessors pass a member pointer to Read or Write, while the two
// library methods use Libraries directly. When the component cannot be had, reads give a default
// and writes do nothing.
class ZEMSessionExt : public ZEMIQPFConfig {
  ZEM_COMPONENT(ZEMSessionExt);
  using Tree = ZEMIQPFTreeTabSettingAtt;

 public:
  // The list starts empty and is handed out either way, so missing library settings give an empty
  // list, not null.
  TextList* GetListOfLibraries() override {
    TextList paths;
    if (const auto settings = Libraries()) settings->GetListOfLibraryFilePath(paths);
    return HandOut(std::move(paths));
  }

  void SetListOfLibraries(TextList paths) override {
    if (const auto settings = Libraries()) settings->SetListOfLibraryFilePath(paths);
  }

  int Reserved3() override { return 0; }
  int Reserved4() override { return 0; }
  void Reserved5() override {}
  int Reserved6() override { return 0; }
  void Reserved7() override {}

  int GetResourceFilter() override { return Read(&Tree::GetResourceFilter, 0); }
  void SetResourceFilter(int value) override { Write(&Tree::SetResourceFilter, value); }
  int GetAttributeFilter() override { return Read(&Tree::GetAttributesFilter, 0); }
  void SetAttributeFilter(int value) override { Write(&Tree::SetAttributesFilter, value); }
  // The two interfaces name the same setting differently; the pairs match those in the tree
  // controller's table, such as ConnectorFilter for OutputProductFilter. This filter, the
  // first-item filter and the compound filter fall back to 1, the other tree settings to 0.
  int GetConnectorFilter() override { return Read(&Tree::GetOutputProductFilter, 1); }
  void SetConnectorFilter(int value) override { Write(&Tree::SetOutputProductFilter, value); }
  int GetItemFilter() override { return Read(&Tree::GetItemsFilter, 0); }
  void SetItemFilter(int value) override { Write(&Tree::SetItemsFilter, value); }
  int GetFirstPPItemFilter() override { return Read(&Tree::GetItemsPerRelationFilter, 1); }
  void SetFirstPPItemFilter(int value) override { Write(&Tree::SetItemsPerRelationFilter, value); }
  int GetCompoundFilter() override { return Read(&Tree::GetApplicativeDataFilter, 1); }
  void SetCompoundFilter(int value) override { Write(&Tree::SetApplicativeDataFilter, value); }
  int GetLogicalActivitiesFilter() override { return Read(&Tree::GetLogicalActFilter, 0); }
  void SetLogicalActivitiesFilter(int value) override { Write(&Tree::SetLogicalActFilter, value); }
  int GetExpandCollapse() override { return Read(&Tree::GetCollapseExpandFilter, 0); }
  void SetExpandCollapse(int value) override { Write(&Tree::SetCollapseExpandFilter, value); }
  int GetDisplayNameMode() override { return Read(&Tree::GetDisplayNameMode, 0); }
  void SetDisplayNameMode(int value) override { Write(&Tree::SetDisplayNameMode, value); }

 private:
  static ZEMIQPFLibTabSettingAtt_var Libraries() {
    return ZEMInstantiateComponent(kLibTabSettings);
  }
  static Handle<Tree> TreeSettings() { return ZEMInstantiateComponent(kTreeTabSettings); }

  // The value starts as the fallback and the getter's HRESULT is not looked at. A getter that
  // fails without touching its argument so gives the fallback too: GetCompoundFilter then returns
  // 1.
  static int Read(HRESULT (Tree::*getter)(int&), int fallback) {
    int value = fallback;
    if (const auto settings = TreeSettings()) std::invoke(getter, *settings, value);
    return value;
  }

  // The setters of this interface return void, so the HRESULT ends here. A caller that must know
  // whether the value was taken has to read it back.
  static void Write(HRESULT (Tree::*setter)(const int&), int value) {
    if (const auto settings = TreeSettings()) std::invoke(setter, *settings, value);
  }
};

ZEM_IMPLEMENT(ZEMSessionExt, Extension, ZEMIQPFConfig, "ZEMSession");
ZEM_BOA(ZEMIQPFConfig, ZEMSessionExt);

}  // namespace zenthra
