// The node at which a process branches. Its rule computes the position of the branch to take into
// the parameter "CurrentOutput".

#include "flows/ZEMQPFLogicalActivityExt.h"
#include "foundation/ZEMKeySetProcessModel.h"
#include "platform/knowledge/ZEMIKvoParmFactory.h"
#include "platform/knowledge/ZEMIParmPublisher.h"
#include "platform/process_interfaces/ZEMIQPFSwitch.h"
#include "platform/runtime/Binding.h"

namespace zenthra {

class ZEMESwitch : public ZEMQPFLogicalActivityExt {
  ZEM_COMPONENT(ZEMESwitch);

 public:
  HRESULT AddOutput(ZEMIKvoParm* output) {
    // A null output is ignored, and the call still succeeds.
    if (output) Outputs()->Append(output);
    return S_OK;
  }

  HRESULT RemoveOutput(ZEMIKvoParm* output) {
    Outputs()->RemoveChild(output);
    return S_OK;
  }

  HRESULT GetOutput(int position, ZEMIKvoParm** oOutput) {
    return QueryIntoOrFail(Outputs()->GetChildAtPosition(position), oOutput);
  }

  HRESULT GetNumberOfOutputs(int* oCount) {
    if (!oCount) return E_FAIL;
    *oCount = Outputs()->GetNumberOfChildren();
    return S_OK;
  }

  HRESULT GetCurrentOutput(ZEMIKvoParm** oOutput) {
    // Fails when there is no current output, so the parameter can be used unchecked in the next
    // line. The caller holds the same parameter whose rule is then activated.
    if (FAILED(QueryIntoOrFail(CurrentOutput(), oOutput))) return E_FAIL;
    if (const ZEMIKvoRelation_var rule = CurrentOutput()->Valuator()) rule->Activate();
    return S_OK;
  }

  HRESULT ResetCurrentOutput(void* reserved) {
    // A non-null `reserved` turns the call into a no-op that still returns S_OK.
    if (!reserved && CurrentOutput()) CurrentOutput()->Reset();
    return S_OK;
  }

  HRESULT CreateRule(ObjectList& ioInputs, const ZEMUnicodeString& body) {
    // This changes the caller's own list.
    ioInputs.RemoveDuplicates();
    ZEMIKvoRelation_var rule = Rule();
    if (rule) {
      // Inputs are merged and never dropped: a rule on a and b that is given b and c ends up with
      // a, b and c, even if the new body no longer uses a.
      ObjectList inputs = rule->InParameters();
      inputs.AppendAll(ioInputs);
      inputs.RemoveDuplicates();
      auto* expression = As<ZEMIKvoRelationExp>(rule);
      if (expression && !expression->Modify(inputs, body)) return E_FAIL;
    } else if (auto* factory = As<ZEMIKvoParmFactory>(Feature().Container())) {
      // Published under the process, so that the rule is found with the process's parameters.
      rule = factory->CreateFormula("SwitchRelation", "RelationDeValuationDeLOutputCourante",
                                    "SwitchRelationFamily", nullptr, ioInputs, body,
                                    ZEMIParmPublisher_var(GetActivityRoot()));
      if (rule) SetRule(rule.get());
    }
    // Still null when the container offers no factory or the formula could not be created.
    if (!rule) return E_FAIL;
    rule->Activate();
    return S_OK;
  }

  // The rule is kept in two places: the attribute is what Rule() reads, and the valuator is what
  // GetCurrentOutput activates. Setting only one would let them disagree.
  HRESULT SetRule(ZEMBaseUnknown* rule) {
    Feature().SetSpecObject(Keys::GetKeySwitchRule, As<ZEMSpecObject>(rule));
    if (CurrentOutput()) CurrentOutput()->SetValuator(rule);
    return S_OK;
  }

  HRESULT GetRule(ZEMIKvoRelation** oRule) { return QueryIntoOrFail(Rule(), oRule); }

  HRESULT GetRuleBody(void*, ZEMUnicodeString** oBody) {
    if (!oBody) return E_FAIL;
    // Without a rule `*oBody` is left untouched, so the caller should set it to null beforehand.
    // Otherwise it receives a new string that it must delete.
    if (!Rule()) return S_OK;
    auto* expression = As<ZEMIKvoRelationExp>(Rule());
    *oBody = new ZEMUnicodeString(expression ? expression->Body() : "");
    return S_OK;
  }

  HRESULT Reserved17() { return E_NOTIMPL; }
  HRESULT Reserved26() { return E_NOTIMPL; }
  HRESULT Reserved28() { return E_NOTIMPL; }
  HRESULT Reserved29() { return E_NOTIMPL; }

 private:
  // The branches are the direct children of the switch feature itself, so their order there
  // decides their positions.
  ZEMIDescendants_var Outputs() const { return this; }
  ZEMIKvoParm_var CurrentOutput() const {
    return Feature().GetSpecObject(Keys::GetKeySwitchCurrentOutput);
  }
  ZEMIKvoRelation_var Rule() const { return Feature().GetSpecObject(Keys::GetKeySwitchRule); }
};

ZEM_IMPLEMENT(ZEMESwitch, Extension, ZEMBaseUnknown, "Switch");
ZEM_TIE(ZEMIQPFAbstractActivity, ZEMESwitch);
ZEM_TIE(ZEMIQPFLogicalActivity, ZEMESwitch);
ZEM_TIE(ZEMIQPFSwitch, ZEMESwitch);

}  // namespace zenthra
