// What every activity feature does, whatever its kind: it has a name and a place in the tree, and
// meets its neighbours through connectors. The interfaces describe the operations.

#pragma once

#include "foundation/interfaces/ZEMIPcsAbstractActivity.h"
#include "platform/features/ZEMSpecObjectExt.h"
#include "platform/process_interfaces/ZEMIQPFActivity.h"
#include "platform/process_interfaces/ZEMIQPFFlowMgt.h"

namespace zenthra {

// A declaration is enough, as this header uses it by reference only; code that builds or reads one
// needs the definition.
struct Side;

// One object serves several interfaces, which the source file ties to it. Functions that two of
// them name alike are told apart by their parameters, so a changed signature can break a tie.
class ZEM_EXPORT ZEMQPFActivity : public ZEMSpecObjectExt {
  ZEM_COMPONENT(ZEMQPFActivity);

 public:
  using ZEMSpecObjectExt::GetFather;
  // Goes through the virtual GetLabel, so a derived kind that overrides the label changes the
  // display name with it.
  ZEMUnicodeString GetDisplayName() override { return GetLabel(); }

  // Null does not prove that the activity is at the top: one that is shown under several fathers
  // gives null as well.
  virtual ZEMIQPFActivity_var GetFatherActivity();
  virtual ZEMIQPFActivityRoot_var GetActivityRoot();
  virtual void SetLabel(const ZEMUnicodeString& label);
  virtual ZEMUnicodeString GetLabel();
  virtual void SetDescription(const ZEMUnicodeString& description);
  virtual ZEMUnicodeString GetDescription();
  virtual void SetRepresentation(const ZEMUnicodeString& icon);
  virtual ZEMUnicodeString GetRepresentation();
  // Gives the activity itself when it is a type. A type that would come across a lost reference is
  // not returned.
  virtual HRESULT GetActivityType(ZEMIQPFActivityType** oType);
  virtual HRESULT GetActivityTypeName(ZEMUnicodeString& oName);
  // With checkUnique false the id is stored without asking whether another process has it.
  virtual HRESULT SetProcessID(const ZEMUnicodeString& id, bool checkUnique);
  virtual ZEMUnicodeString GetProcessID();

  // The unnamed parameter only selects this overload; the using declaration above keeps the
  // inherited GetFather functions from being hidden by it.
  ZEMIPcsChildMgt* GetFather(Via<ZEMIPcsAbstractActivity>);
  HRESULT GetProcess(ZEMBaseUnknown** oProcess);
  // Finds the same root as the overload without parameters, but writes it to a pointer and reports
  // the outcome as a result code.
  HRESULT GetActivityRoot(ZEMBaseUnknown** oRoot);

  virtual ZEMIQPFFlowMgt_var CreateNextActivity(const ZEMUnicodeString& type);
  virtual ZEMIQPFFlowMgt_var CreatePreviousActivity(const ZEMUnicodeString& type);
  virtual ZEMIQPFProductIO_var CreateProductInput(const ZEMIQPFItem_var& item);
  virtual ZEMIQPFControlIO_var CreateControlInput();
  virtual ZEMIQPFProductIO_var CreateProductOutput(const ZEMIQPFItem_var& item);
  virtual ZEMIQPFControlIO_var CreateControlOutput();
  /// The work of the base CreateControlInput and CreateControlOutput, without the face that they
  /// hand out.
  ZEMBaseUnknown_var NewControlConnector(const Side& side);

  HRESULT LinkTo(const ZEMBaseUnknown_var& next);
  void LinkProductTo(const ZEMIQPFFlowMgt_var& next);
  void InsertOnProductFlow(const ZEMIQPFProductFlow_var& flow);
  HRESULT InsertOnControlFlow(const ZEMIQPFControlFlow_var& flow);

  ObjectList GetPreviousActivities(const ZEMUnicodeString& type);
  ObjectList GetPreviousProductActivities(const ZEMIQPFItem_var& item);
  ObjectList GetNextActivities(const ZEMUnicodeString& type);
  ObjectList GetNextProductActivities(const ZEMIQPFItem_var& item);
  ObjectList GetProductInputs(const ZEMIQPFItem_var& item);
  ObjectList GetControlInputs();
  ObjectList GetProductOutputs(const ZEMIQPFItem_var& item);
  ObjectList GetControlOutputs();

  // This and RemoveControlIO lead to the same RemoveIO, so the choice of name does not restrict
  // the kind of connector here.
  void RemoveProductIO(const ZEMBaseUnknown_var& io) { RemoveIO(io); }
  void RemoveControlIO(const ZEMBaseUnknown_var& io) { RemoveIO(io); }
  // The life cycle of an activity calls this and then RemoveAllProductFlows before it deletes the
  // feature.
  void RemoveAllControlFlows();
  void RemoveControlFlowsWith(const ZEMIQPFFlowMgt_var& other);
  // A null partner stands for every partner, so RemoveProductFlowsWith has to go on accepting
  // null.
  void RemoveAllProductFlows() { RemoveProductFlowsWith(nullptr); }
  void RemoveProductFlowsWith(const ZEMIQPFFlowMgt_var& other);

 private:
  void RemoveIO(const ZEMBaseUnknown_var& io);
  ObjectList ActivitiesBeyond(const Side& side, const ZEMUnicodeString& type);
  ZEMIQPFFlowMgt_var CreateSibling(const ZEMUnicodeString& type);
  /// An activity without a father becomes a sibling of `previous`.
  void JoinFamilyOf(const ZEMIQPFFlowMgt_var& previous);
  void Bridge(const ObjectList& arriving, const ObjectList& leaving);
};

}  // namespace zenthra
