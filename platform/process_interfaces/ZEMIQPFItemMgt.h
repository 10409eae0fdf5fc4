// The items that an activity works on. Each assignment is one activity specification.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMICSPState);
ZEM_DECLARE_HANDLE(ZEMIKvoParm);
ZEM_DECLARE_HANDLE(ZEMIQPFActivitySpecification);
ZEM_DECLARE_HANDLE(ZEMIQPFItem);
ZEM_DECLARE_HANDLE(ZEMIQPFItemMgt);
ZEM_DECLARE_HANDLE(ZEMIQPFProductIO);

class ZEMIQPFItemMgt : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFItemMgt, ZEMBaseUnknown);

 public:
  /// How an item is worked on. The values are bits, so that a listing can take a mask of them.
  enum ZEMQPFAssignmentType : int {
    AnyAssignment = -1,
    Processed = 0,  ///< As a mask: Plain, FirstUse and Subtraction.
    Plain = 1,
    FirstUse = 2,
    Subtraction = 4,
    Attach = 8,
    Detach = 16,
    Partial = 32,
    Complete = 64,
    Viewpoint = 128,
    Visualization = 256,
  };

  /// The values of `mode`. Any other than kAsLink counts as kAsFeature.
  static constexpr int kAsLink = 0;  ///< The item may lie in another document.
  static constexpr int kAsFeature = 1;

  /// Gives the new specification, or nothing when the activity refuses the item. The type is not
  /// stored: the assignment reads back as Plain. Throws for an object that is no item.
  virtual ZEMBaseUnknown_var AddItem(const ZEMBaseUnknown_var& item, int mode,
                                     ZEMQPFAssignmentType type) = 0;
  virtual ZEMBaseUnknown_var AddItem(const ZEMBaseUnknown_var& item) = 0;

  /// As CreateActivitySpecification. The type defaults to Plain, and a ZEMICSPState is not stored.
  /// To pass no state, pass an empty handle of the type that selects the overload.
  virtual void AddActivitySpecification(const ZEMICSPState_var& state, const ZEMIQPFItem_var& item,
                                        const ZEMIQPFProductIO_var& input,
                                        const ZEMUnicodeString& itemType, int mode) = 0;
  virtual void AddActivitySpecification(const ZEMICSPState_var& state, const ZEMIQPFItem_var& item,
                                        const ZEMIQPFProductIO_var& input,
                                        const ZEMUnicodeString& itemType) = 0;
  virtual void AddActivitySpecification(const ZEMIKvoParm_var& targetState,
                                        const ZEMIQPFItem_var& item,
                                        const ZEMIQPFProductIO_var& input,
                                        const ZEMUnicodeString& itemType, int mode,
                                        ZEMQPFAssignmentType type) = 0;
  virtual void AddActivitySpecification(const ZEMIKvoParm_var& targetState,
                                        const ZEMIQPFItem_var& item,
                                        const ZEMIQPFProductIO_var& input,
                                        const ZEMUnicodeString& itemType) = 0;

  /// Removes the item's specifications of exactly that type, or of AnyAssignment, with their
  /// inputs. Gives 1 whether or not one matched, and 0 when the activity never had any.
  virtual int RemoveItem(const ZEMBaseUnknown_var& item, ZEMQPFAssignmentType type) = 0;

  /// Leaves the specification's input in place. Gives 1.
  virtual int RemoveActivitySpecification(
      const ZEMIQPFActivitySpecification_var& specification) = 0;

  virtual int GetNumberOfItems(ZEMQPFAssignmentType mask) = 0;

  /// A new list with the item of each specification in the mask, oldest first. A filter other than
  /// "" and "Item" names the type of the items wanted.
  virtual ZEMListValZEMBaseUnknown_var* GetItems(const ZEMUnicodeString& filter,
                                                 ZEMQPFAssignmentType mask) = 0;

  /// The specifications of exactly that type, newest first; an empty handle matches everything.
  /// No item with AnyAssignment gives all of them, oldest first, whatever the input.
  virtual ZEMListValZEMBaseUnknown_var GetActivitySpecification(const ZEMIQPFItem_var& item,
                                                                const ZEMIQPFProductIO_var& input,
                                                                ZEMQPFAssignmentType type) = 0;
  /// Always empty.
  virtual ZEMListValZEMBaseUnknown_var GetActivitySpecification(const ZEMIQPFItem_var& item,
                                                                const ZEMIQPFProductIO_var& input,
                                                                const ZEMUnicodeString& text) = 0;

  /// S_OK when the activity or one below it holds the item, else S_FALSE.
  virtual HRESULT HasItemAssigned(const ZEMIQPFItem* item, ZEMQPFAssignmentType mask) = 0;

  /// The same, appending those activities: each before its sons, the last son first.
  virtual HRESULT SubActivitiesForItem(const ZEMIQPFItem* item,
                                       ZEMListValZEMBaseUnknown_var* ioActivities,
                                       ZEMQPFAssignmentType mask) = 0;

  /// AddItem for each, with one notification. `types` replaces `type` when it has an entry for
  /// each item. A refused item leaves an empty entry in the result.
  virtual ZEMListValZEMBaseUnknown_var AddMultipleItems(const ZEMListValZEMBaseUnknown_var& items,
                                                        int mode, ZEMQPFAssignmentType type,
                                                        const ZEMRawCollint* types) = 0;

  /// Assigns the item, through the product input when there is one and the mode is kAsLink.
  /// Gives the new specification, or nothing when the assignment is refused.
  virtual ZEMBaseUnknown_var CreateActivitySpecification(const ZEMIKvoParm_var& targetState,
                                                         const ZEMIQPFItem_var& item,
                                                         const ZEMIQPFProductIO_var& input,
                                                         const ZEMUnicodeString& itemType, int mode,
                                                         ZEMQPFAssignmentType type, int notify) = 0;

  /// The same for pairs of item and input, in the way of AddMultipleItems. Lists of different
  /// sizes give an empty result.
  virtual ZEMListValZEMBaseUnknown_var AddMultipleActSpecs(
      const ZEMIKvoParm_var& targetState, const ZEMListValZEMBaseUnknown_var& items,
      const ZEMListValZEMBaseUnknown_var& inputs, const ZEMUnicodeString& itemType, int mode,
      ZEMQPFAssignmentType type, const ZEMRawCollint* types) = 0;

  virtual int RemoveMultipleItems(const ZEMListValZEMBaseUnknown_var& items,
                                  ZEMQPFAssignmentType type) = 0;
  virtual int RemoveMultipleActSpecs(const ZEMListValZEMBaseUnknown_var& specifications) = 0;
};

using ZEMQPFAssignmentType = ZEMIQPFItemMgt::ZEMQPFAssignmentType;

ZEM_FORWARDER(
    ZEMIQPFItemMgt,
    (AddItem, 3, ZEMBaseUnknown_var(const ZEMBaseUnknown_var&, int, ZEMQPFAssignmentType)),
    (AddItem, 1, ZEMBaseUnknown_var(const ZEMBaseUnknown_var&)),
    (AddActivitySpecification, 5,
     void(const ZEMICSPState_var&, const ZEMIQPFItem_var&, const ZEMIQPFProductIO_var&,
          const ZEMUnicodeString&, int)),
    (AddActivitySpecification, 4,
     void(const ZEMICSPState_var&, const ZEMIQPFItem_var&, const ZEMIQPFProductIO_var&,
          const ZEMUnicodeString&)),
    (AddActivitySpecification, 6,
     void(const ZEMIKvoParm_var&, const ZEMIQPFItem_var&, const ZEMIQPFProductIO_var&,
          const ZEMUnicodeString&, int, ZEMQPFAssignmentType)),
    (AddActivitySpecification, 4,
     void(const ZEMIKvoParm_var&, const ZEMIQPFItem_var&, const ZEMIQPFProductIO_var&,
          const ZEMUnicodeString&)),
    (RemoveItem, 2), (RemoveActivitySpecification, 1), (GetNumberOfItems, 1), (GetItems, 2),
    (GetActivitySpecification, 3,
     ObjectList(const ZEMIQPFItem_var&, const ZEMIQPFProductIO_var&, ZEMQPFAssignmentType)),
    (GetActivitySpecification, 3,
     ObjectList(const ZEMIQPFItem_var&, const ZEMIQPFProductIO_var&, const ZEMUnicodeString&)),
    (HasItemAssigned, 2), (SubActivitiesForItem, 3), (AddMultipleItems, 4),
    (CreateActivitySpecification, 7), (AddMultipleActSpecs, 7), (RemoveMultipleItems, 2),
    (RemoveMultipleActSpecs, 1));

}  // namespace zenthra
