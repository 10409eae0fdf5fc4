// The item management of physical activities, as a base from which other libraries may derive.
// It holds no data: the assignments are the specifications that the activity owns.

#pragma once

#include "foundation/QPFModifyKind.h"
#include "platform/process_interfaces/ZEMIQPFItemMgt.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMSpecObject);

class ZEM_EXPORT ZEMPCSPhysActItemMgtAdapter : public ZEMIQPFItemMgt {
  ZEM_COMPONENT(ZEMPCSPhysActItemMgtAdapter);

 public:
  ZEMBaseUnknown_var AddItem(const ZEMBaseUnknown_var& item, int mode,
                             ZEMQPFAssignmentType type) override;
  ZEMBaseUnknown_var AddItem(const ZEMBaseUnknown_var& item) override;
  ObjectList AddMultipleItems(const ObjectList& items, int mode, ZEMQPFAssignmentType type,
                              const ZEMRawCollint* types) override;

  void AddActivitySpecification(const ZEMICSPState_var& state, const ZEMIQPFItem_var& item,
                                const ZEMIQPFProductIO_var& input, const ZEMUnicodeString& itemType,
                                int mode) override;
  void AddActivitySpecification(const ZEMICSPState_var& state, const ZEMIQPFItem_var& item,
                                const ZEMIQPFProductIO_var& input,
                                const ZEMUnicodeString& itemType) override;
  void AddActivitySpecification(const ZEMIKvoParm_var& targetState, const ZEMIQPFItem_var& item,
                                const ZEMIQPFProductIO_var& input, const ZEMUnicodeString& itemType,
                                int mode, ZEMQPFAssignmentType type) override;
  void AddActivitySpecification(const ZEMIKvoParm_var& targetState, const ZEMIQPFItem_var& item,
                                const ZEMIQPFProductIO_var& input,
                                const ZEMUnicodeString& itemType) override;
  ZEMBaseUnknown_var CreateActivitySpecification(const ZEMIKvoParm_var& targetState,
                                                 const ZEMIQPFItem_var& item,
                                                 const ZEMIQPFProductIO_var& input,
                                                 const ZEMUnicodeString& itemType, int mode,
                                                 ZEMQPFAssignmentType type, int notify) override;
  ObjectList AddMultipleActSpecs(const ZEMIKvoParm_var& targetState, const ObjectList& items,
                                 const ObjectList& inputs, const ZEMUnicodeString& itemType,
                                 int mode, ZEMQPFAssignmentType type,
                                 const ZEMRawCollint* types) override;

  int RemoveItem(const ZEMBaseUnknown_var& item, ZEMQPFAssignmentType type) override;
  int RemoveMultipleItems(const ObjectList& items, ZEMQPFAssignmentType type) override;
  int RemoveActivitySpecification(const ZEMIQPFActivitySpecification_var& specification) override;
  int RemoveMultipleActSpecs(const ObjectList& specifications) override;

  int GetNumberOfItems(ZEMQPFAssignmentType mask) override;
  ObjectList* GetItems(const ZEMUnicodeString& filter, ZEMQPFAssignmentType mask) override;
  ObjectList GetActivitySpecification(const ZEMIQPFItem_var& item,
                                      const ZEMIQPFProductIO_var& input,
                                      ZEMQPFAssignmentType type) override;
  ObjectList GetActivitySpecification(const ZEMIQPFItem_var& item,
                                      const ZEMIQPFProductIO_var& input,
                                      const ZEMUnicodeString& text) override;
  HRESULT HasItemAssigned(const ZEMIQPFItem* item, ZEMQPFAssignmentType mask) override;
  HRESULT SubActivitiesForItem(const ZEMIQPFItem* item, ObjectList* ioActivities,
                               ZEMQPFAssignmentType mask) override;

  /// Appends each item whose type is in the mask to the list of that type. A list that is still
  /// null is made for the caller. S_FALSE when the activity never had an assignment.
  HRESULT SortItems(int mask, const ZEMUnicodeString* filter, ObjectList*& ioFirstUse,
                    ObjectList*& ioPlain, ObjectList*& ioSubtraction, ObjectList*& ioAttach,
                    ObjectList*& ioDetach, ObjectList*& ioPartial, ObjectList*& ioComplete,
                    ObjectList*& ioViewpoint, ObjectList*& ioVisualization);

 private:
  virtual ZEMBaseUnknown_var InternalAddItem(const ZEMBaseUnknown_var& item, int mode,
                                             ZEMQPFAssignmentType type, int notify);
  virtual void SendNotification(QPFModifyKind kind, QPFModifyKind extendedKind,
                                ZEMBaseUnknown* activity, const ObjectList& sons,
                                const ObjectList& relations);
  virtual ZEMBaseUnknown_var InternalAddActSpec(const ZEMIKvoParm_var& targetState,
                                                const ZEMIQPFItem_var& item,
                                                const ZEMIQPFProductIO_var& input,
                                                const ZEMUnicodeString& itemType, int mode,
                                                ZEMQPFAssignmentType type, int notify);
  virtual int InternalRemoveItem(const ZEMBaseUnknown_var& item, ZEMQPFAssignmentType type,
                                 int notify);
  virtual int InternalRemoveActSpec(const ZEMIQPFActivitySpecification_var& specification,
                                    int notify);

  /// Leaves the output alone for an operator that names no type.
  static HRESULT GetTheTypeOfAssignment(const ZEMIQPFActivitySpecification_var& specification,
                                        ZEMQPFAssignmentType& oType);
  static bool IsOfType(const ZEMIQPFActivitySpecification_var& specification,
                       ZEMQPFAssignmentType type);

  /// Whether no other library has derived from this class for the activity, so that a bulk
  /// operation may take a short cut past the virtual members.
  static bool IsStandard(const ZEMIQPFItemMgt& management);

  ZEMSpecObject& Activity() const;
  ObjectList Specifications() const;
  bool HasSpecificationList() const;

  /// Removes those of an item's specifications that are of the type, with their inputs.
  void RemoveAssignments(const ZEMBaseUnknown_var& item, ObjectList specifications,
                         ZEMQPFAssignmentType type);
};

}  // namespace zenthra
