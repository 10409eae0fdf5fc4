// Product inputs and outputs, and the product flows between them. A flow binds the product of its
// input to that of its output.

#include "flows/ConnectorExt.h"
#include "flows/ZEMQPFPrivateLinkServices.h"
#include "foundation/Notify.h"
#include "foundation/ZEMQPFStrings.h"
#include "foundation/interfaces/ZEMIPcsProductFlow.h"
#include "foundation/interfaces/ZEMIPcsProductIO.h"
#include "foundation/interfaces/ZEMIQPFResult.h"
#include "platform/process_interfaces/ZEMIQPFItem.h"
#include "platform/process_interfaces/ZEMIQPFProductFlow.h"
#include "platform/process_interfaces/ZEMIQPFProductIO.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Immortal.h"
#include "platform/runtime/ScopeExit.h"
#include "platform/runtime/Walk.h"

namespace zenthra {
namespace {

// Where this is set it settles an output's product: Visit reads neither the binding nor the
// activity then.
constexpr Attribute::Getter kDefaultItem = Keys::GetKeyProductIODefaultItem;

/// Brings an output's product up to date, and on the way those of the outputs that it comes from.
class ItemResolution {
 public:
  // Walks depth first with a stack of its own instead of recursion. An output that must be
  // computed is pushed twice: once to look at it, once to build it after its sources. If output A
  // has an input bound to output B, and both need building, the steps run: visit A, visit B, build
  // B, build A.
  ZEMIQPFItem_var Resolve(ZEMSpecObject& output) {
    // Reached when the application that builds this very output asks for it through a new
    // resolution. Going on would start the same Build inside itself.
    if (Building().Contains(&output)) return nullptr;
    _pending.push_back({&output, false});
    while (!_pending.empty()) {
      const auto [current, isRefreshed] = Pop(_pending);
      if (isRefreshed) {
        // This step skips the test of `_seen`, because the output entered that set at its visit.
        BuildResult(*current);
      } else if (_seen.Insert(current) && !Building().Contains(current)) {
        // Each output is visited once per resolution, so a ring of bindings ends, and a source
        // that feeds two inputs is handled once.
        Visit(*current);
      }
    }
    // Read only now, since the steps above may have replaced the product. Null when none of them
    // provided one.
    return output.GetSpecObject(kProductInstance);
  }

 private:
  // With isRefreshed true, the sources have had their turn and only the build remains.
  struct Step {
    ZEMSpecObject_var output;
    bool isRefreshed;
  };

  /// The outputs, of any resolution in progress, for which an application is computing a result.
  static IdentitySet& Building() {
    // Shared by all resolutions, because Build can run application code that starts another one,
    // whose `_seen` knows nothing of this one.
    static Immortal<IdentitySet> outputs;
    return *outputs.get();
  }

  // Goes one hop back along the binding; the visit of the source takes the next. A path ends where
  // the source is missing or is not a product output.
  void Follow(const ZEMSpecObject& connector) {
    ZEMSpecObject* source = connector.GetBindingSource(kProductInstance);
    if (IsKindOf(source, kProductOutputs.type)) _pending.push_back({source, false});
  }

  // Three cases in order of precedence: a default item is taken over, a bound output relies on its
  // source, and any other is computed by its activity.
  void Visit(ZEMSpecObject& output) {
    if (const ZEMIQPFItem_var item = output.GetSpecObject(kDefaultItem)) {
      // A binding that gives the right item at the moment does not count as holding it, since its
      // source may give another later.
      const bool holds = item == output.GetSpecObject(kProductInstance) &&
                         !output.GetBindingSource(kProductInstance);
      // Written only on a difference, so that merely asking for the product does not modify an
      // output that is already right.
      if (!holds) output.SetSpecObject(kProductInstance, item);
      return;
    }
    // No build step is pushed for this output: its product comes through the binding, so only the
    // source has to be current.
    if (output.GetBindingSource(kProductInstance)) return Follow(output);
    const ZEMISpecObject_var activity = output.Father();
    // An output without a product is computed even if its activity counts as up to date.
    if (!activity || (output.HasValue(kProductInstance) && activity->IsUpToDate())) return;
    // Pushed before the sources, so that it is popped after them: Build must find its inputs
    // current.
    _pending.push_back({&output, true});
    const ObjectList inputs = FeatureOf(activity).GetListOfObjects(kProductInputs.connectors);
    // Reversed because the last one pushed is popped first: inputs 1, 2, 3 go on as 3, 2, 1 and
    // are followed as 1, 2, 3.
    for (const auto& input : Reversed(Answering<ZEMSpecObject>(inputs))) {
      if (input->HasValue(kProductInstance)) Follow(*input);
    }
  }

  // Only an activity that answers as a result can compute. For any other, the output keeps what it
  // holds.
  static void BuildResult(const ZEMSpecObject& output) {
    const ZEMIQPFResult_var result = output.Father();
    if (!result) return;
    // Must come before Build, during which the application may ask for this same output.
    Building().Insert(&output);
    // Runs on an exception too. A mark left behind would make every later Resolve of this output
    // return null.
    const ScopeExit built([&] { Building().Erase(&output); });
    result->Build();
    // From now on Visit passes over an output of this activity that holds a product, until the
    // activity is out of date again.
    ZEMISpecObject_var(result)->SetUpToDate(true);
  }

  std::vector<Step> _pending;
  IdentitySet _seen;
};

}  // namespace

// The common part of inputs and outputs, which differ in how GetItem finds the product. The forms
// that return an HRESULT wrap those that return a handle or a list.
class ZEMQPFProductIOExt : public ConnectorExt {
 public:
  using ConnectorExt::GetActivity;

  ZEMQPFProductIOExt() : ConnectorExt(kProductInputs, kProductOutputs) {}

  virtual ZEMIQPFItem_var GetItem() = 0;
  HRESULT GetItem(ZEMBaseUnknown** oItem) { return QueryIntoOrFail(GetItem(), oItem); }

  // Null is ignored, so this cannot be used to clear a product.
  void SetProductInstance(const ZEMBaseUnknown_var& product) {
    if (product) Feature().SetSpecObject(kProductInstance, product);
  }
  // The item passes through ZEMIQPFItem first: an object that does not answer to it arrives as
  // null and changes nothing.
  void SetProductInstance(Via<ZEMIPcsProductIO>, const ZEMBaseUnknown_var& item) {
    SetProductInstance(ZEMIQPFItem_var(item));
  }

  ZEMIQPFItem_var GetDefaultItem() { return Feature().GetSpecObject(kDefaultItem); }
  HRESULT GetDefaultItem(ZEMBaseUnknown** oItem) {
    return QueryIntoOrFail(GetDefaultItem(), oItem);
  }

  // Null removes the default. The current product is not touched here; an output takes over a new
  // default at its next GetItem.
  void SetDefaultItem(const ZEMIQPFItem_var& item) {
    if (item) {
      Feature().SetSpecObject(kDefaultItem, item);
    } else {
      Feature().Unset(kDefaultItem);
    }
    // Sent in both cases and after the change, so a listener reads the new state.
    Notify(QPFDefaultItemModified, Feature().Father(), this);
  }

  // Works out the holder of the flow from the two activities, whichever end this connector is.
  void LinkTo(const ZEMIQPFProductIO_var& other) {
    const Ends ends = EndsWith(other);
    const ZEMSpecObject* from = FatherOf(ends.output);
    const ZEMSpecObject* to = FatherOf(ends.input);
    ZEMIQPFActivity_var father;
    // A "Deliver" is refused as the source and a "Feeder" as the target, and so are activities for
    // which no shared father is found. The caller is not told.
    if (IsKindOf(from, ZEMQPFStrings::Deliver) || IsKindOf(to, ZEMQPFStrings::Feeder) ||
        ZEMQPFPrivateLinkServices::GetSharedFather(from, to, father) != S_OK) {
      return;
    }
    // An organisational process holds no flows.
    ConnectToUnder(other, IsKindOf(father, ZEMQPFStrings::PhysicalActivity) ? father : nullptr);
  }

  void ConnectTo(const ZEMBaseUnknown_var& other, ZEMBaseUnknown* reserved) {
    // A call with a reserved argument is dropped without notice.
    if (!reserved) ConnectToUnder(other, ProcessOfActivity());
  }

  // All ways of linking end here. The holder may be null, as LinkTo shows.
  void ConnectToUnder(const ZEMBaseUnknown_var& other, const ZEMBaseUnknown_var& holder) {
    const Ends ends = EndsWith(other);
    if (!ends) return;
    const ZEMSpecObject_var flow =
        NewFlow(ZEMQPFStrings::ProductFlow, ends, holder, Keys::GetKeyPhysicalActivityPFSons);
    // The flow only records the link; this binding is what carries the product. ItemResolution
    // follows the binding and never looks at flows.
    HandProductOn(ends.output.get(), ends.input.get());
    // Comes last, so that listeners find both the flow and the binding in place.
    NotifyExtended(QPFNoKind, QPFProductFlowCreated, holder, flow);
  }

  ObjectList* GetProductFlows() { return HandOut(Flows()); }
  ObjectList* GetLinkedIOs() { return HandOut(LinkedConnectors()); }

  HRESULT GetProductFlows(ObjectList** oFlows, ZEMBaseUnknown* filter) {
    // Filtering is not supported: any filter gives E_INVALIDARG, and the output argument stays
    // unwritten.
    if (!oFlows || filter) return E_INVALIDARG;
    *oFlows = GetProductFlows();
    return S_OK;
  }

  HRESULT GetLinkedIOs(ObjectList** oConnectors, ZEMBaseUnknown* filter) {
    if (!oConnectors || filter) return E_INVALIDARG;
    *oConnectors = GetLinkedIOs();
    return S_OK;
  }

  HRESULT GetActivity(ZEMISpecObject** oActivity) {
    return QueryIntoOrFail(Feature().Father(), oActivity);
  }

  void SetLabel(const ZEMUnicodeString& label) {
    Feature().SetString(Keys::GetKeyProductIOLabel, label);
  }

  ZEMUnicodeString GetLabel() {
    // An unlabelled connector shows its feature name, so SetLabel is needed only for a different
    // text.
    const bool isLabelled = Feature().HasValue(Keys::GetKeyProductIOLabel);
    return isLabelled ? Feature().GetString(Keys::GetKeyProductIOLabel) : Feature().GetName();
  }
};

class ZEMQPFProductInputExt : public ZEMQPFProductIOExt {
  ZEM_COMPONENT(ZEMQPFProductInputExt);

 public:
  using ZEMQPFProductIOExt::GetItem;

  /// An input computes nothing: its binding gives what its output holds at present.
  ZEMIQPFItem_var GetItem() override { return Feature().GetSpecObject(kProductInstance); }
};

ZEM_IMPLEMENT(ZEMQPFProductInputExt, Extension, ZEMBaseUnknown, "ProductInput");
ZEM_TIE(ZEMIPcsProductIO, ZEMQPFProductInputExt);
ZEM_TIE(ZEMIQPFProductIO, ZEMQPFProductInputExt);
ZEM_TIE(ZEMISpecObject, ZEMQPFProductInputExt);
ZEM_TIE(LifeCycleObject, ZEMQPFProductInputExt);

class ZEMQPFProductOutputExt : public ZEMQPFProductIOExt {
  ZEM_COMPONENT(ZEMQPFProductOutputExt);

 public:
  using ZEMQPFProductIOExt::GetItem;

  /// An application that computes the result may ask again meanwhile, and gets nothing.
  ZEMIQPFItem_var GetItem() override {
    if (_GetItemDepth > 0) return nullptr;
    const ScopedValue resolving(_GetItemDepth, 1);
    // A new resolution for each call, so that outputs seen in an earlier one are examined again.
    return ItemResolution().Resolve(Feature());
  }

 private:
  // 0 or 1: set to 1 for the length of one GetItem, which makes nested calls on this object return
  // at once.
  int _GetItemDepth = 0;
};

ZEM_IMPLEMENT(ZEMQPFProductOutputExt, Extension, ZEMBaseUnknown, "ProductOutput");
ZEM_TIE(ZEMIPcsProductIO, ZEMQPFProductOutputExt);
ZEM_TIE(ZEMIQPFProductIO, ZEMQPFProductOutputExt);
ZEM_TIE(ZEMISpecObject, ZEMQPFProductOutputExt);
ZEM_TIE(LifeCycleObject, ZEMQPFProductOutputExt);

class ZEMQPFProductFlow : public ZEMSpecObjectExt {
  ZEM_COMPONENT(ZEMQPFProductFlow);

 public:
  // A Side is named after the end from which the flow is seen, so the output is the far end of
  // kProductInputs.
  ZEMIQPFProductIO_var GetProductOutput() { return FarEnd(this, kProductInputs); }
  ZEMIQPFProductIO_var GetProductInput() { return FarEnd(this, kProductOutputs); }
  HRESULT GetProductOutput(ZEMIPcsProductIO** oConnector) {
    return Give(kProductInputs, oConnector);
  }
  HRESULT GetProductInput(ZEMIPcsProductIO** oConnector) {
    return Give(kProductOutputs, oConnector);
  }

  /// The input loses its product, even when other flows still arrive there.
  void remove(int closing) override {
    const ZEMSpecObject_var flow = this;
    // A flow that still has a father is handed to RemoveFeature, and this call leaves the input
    // alone.
    if (closing == 0 && flow->Father()) return RemoveFeature(flow);
    // Looked up before the flow is removed, because only the flow's own attribute leads to the
    // input.
    ZEMSpecObject* input = FarEnd(flow, kProductOutputs);
    // With a closing value other than 0 the input keeps its product.
    if (closing == 0 && input) input->Unset(kProductInstance);
    flow->remove(closing);
  }

 private:
  /// An end that is not set is no failure: the connector is null.
  HRESULT Give(const Side& opposite, ZEMIPcsProductIO** oConnector) const {
    const ZEMSpecObject* end = FarEnd(this, opposite);
    // A null oConnector also goes this way, so the assignment below needs no test.
    if (end || !oConnector) return QueryInto(end, oConnector);
    *oConnector = nullptr;
    return S_OK;
  }
};

ZEM_IMPLEMENT(ZEMQPFProductFlow, Extension, ZEMBaseUnknown, "ProductFlow");
ZEM_TIE(ZEMIPcsProductFlow, ZEMQPFProductFlow);
ZEM_TIE(ZEMIQPFProductFlow, ZEMQPFProductFlow);
ZEM_TIE(ZEMISpecObject, ZEMQPFProductFlow);
ZEM_TIE(LifeCycleObject, ZEMQPFProductFlow);

}  // namespace zenthra
