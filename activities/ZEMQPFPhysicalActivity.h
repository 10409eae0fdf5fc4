// An activity that stands for work: it has children, times, user attributes and resources. The
// interfaces describe the operations.

#pragma once

#include "activities/ZEMQPFActivity.h"
#include "foundation/ZEMQPFActivityNotification.h"
#include "foundation/interfaces/ZEMIPcsActivity.h"
#include "foundation/interfaces/ZEMIQPFMBOMFactory.h"
#include "foundation/interfaces/ZEMIQPFProcessFactory.h"
#include "platform/process_interfaces/ZEMIQPFChildManagement.h"
#include "platform/process_interfaces/ZEMIQPFResourceManagement.h"
#include "platform/runtime/Weak.h"

namespace zenthra {

class ZEMIKvoParm;

class ZEM_EXPORT ZEMQPFPhysicalActivity final : public ZEMQPFActivity {
  ZEM_COMPONENT(ZEMQPFPhysicalActivity);

 public:
  using LinkType = ZEMIQPFResourceManagement::ZEMQPFResourceLinkType;

  ZEMQPFPhysicalActivity() { Switches(); }

  /// The implementation behind an activity, or null when it is no physical one. Asking it spares
  /// most activities a face of their child management, which only a father needs.
  static ZEMQPFPhysicalActivity* Of(ObjectRef activity);
  /// The same for what does the work behind a face, of any interface.
  static ZEMQPFPhysicalActivity* Behind(const ZEMBaseUnknown* face);

  /// The name of the activity type.
  ZEMUnicodeString GetType() override;

  /// An activity that has children gets a product connector through a new node inside it.
  ZEMIQPFProductIO_var CreateProductInput(const ZEMIQPFItem_var& item) override;
  ZEMIQPFProductIO_var CreateProductOutput(const ZEMIQPFItem_var& item) override;

  ZEMIProduct_var CreateMBOMProduct(const ZEMIProduct_var& father);
  ZEMIProduct_var CreateProductSetup(const ZEMIProduct_var& father);
  /// Accepted and ignored.
  void SetActionMethod(const ZEMIQPFActivity_var&) {}

  // Making children.

  HRESULT InsertChild(const ZEMBaseUnknown_var& child, ZEMBaseUnknown_var& oEntry);
  ZEMIQPFAbstractActivity_var AddChild(const ZEMBaseUnknown_var& child);
  HRESULT AddChild(ZEMIPcsAbstractActivity* child);
  ZEMIQPFAbstractActivity_var CreateChild(const ZEMUnicodeString& type,
                                          const ZEMUnicodeString& startUpKey = {},
                                          const ZEMUnicodeString& catalogName = {});
  HRESULT CreateChild(const char* type, ZEMIPcsAbstractActivity** oChild);

  /// Makes an entry that shows `child` under `father`, and has `process` own the child. Gives the
  /// entry; none when the child is an entry itself.
  static ZEMBaseUnknown_var AddFilteredChild(ZEMSpecObject& process, ZEMSpecObject& father,
                                             ZEMIQPFProcessFactory& factory, ZEMSpecObject& child);

  // Listing children, and the detail.

  void RemoveAllChildren();
  int GetNumberOfChildren(const ZEMUnicodeString& type);
  int GetNumberOfChildren(ZEMBaseUnknown* filter, const char* type);
  ObjectList* GetChildren(const ZEMUnicodeString& type);
  HRESULT GetChildren(ZEMBaseUnknown* filter, ObjectList& oChildren, const char* type);
  ObjectList* GetChildrenWithPrivate(const ZEMUnicodeString& type);
  ObjectList* GetStoredChildren(const ZEMUnicodeString& type);
  void CreateDetailDocument(const ZEMUnicodeString& path);
  ZEMIContainer_var GetDetailContainer();
  void SetDetail(const ZEMBaseUnknown_var& root);
  HRESULT GetDetail(ZEMISpecObject** oProcess);

  /// From now on, what the process of the detail announces is repeated in this one.
  HRESULT SubscribeToDetail();

  // User attributes.

  bool HasAttribute(const ZEMUnicodeString& name);
  void SetAttributeValue(const ZEMUnicodeString& name, const CORBAAny& value);
  CORBAAny GetAttributeValue(const ZEMUnicodeString& name);
  TextList* GetAttrList();
  virtual HRESULT GetAttrList(TextList& ioNames);
  void AddAttribute(const ZEMUnicodeString& name, TCKind kind, const ZEMUnicodeString& text);
  void AddAttribute(const ZEMUnicodeString& name, TCKind kind, const ZEMUnicodeString& text,
                    int userAccess);
  void RemoveAttribute(const ZEMUnicodeString& name);

  // Times.

  void SetSpecifiedCycleTime(double time);
  double GetSpecifiedCycleTime();
  void SetSpecifiedBeginning(double time);
  double GetSpecifiedBeginning();
  void SetCalculatedCycleTime(double time);
  double GetCalculatedCycleTime();
  void SetCalculatedBeginTime(double time);
  double GetCalculatedBeginTime();
  char16_t* GetOperatorLabel();

  // Resources.

  HRESULT AddResource(const ZEMBaseUnknown_var& resource, LinkType linkType, bool checkCycle);
  int GetNumberOfResources(LinkType linkType);
  ObjectList* GetResources(const ZEMUnicodeString& type, LinkType linkType);
  HRESULT RemoveResource(const ZEMBaseUnknown_var& resource, LinkType linkType);
  HRESULT HasResourceAssigned(ZEMBaseUnknown* resource, LinkType linkType);
  HRESULT SubActivitiesForResource(const ZEMBaseUnknown_var& resource, ObjectList* ioActivities,
                                   LinkType linkType);
  ObjectList* GetActivitiesUsingResource(const ZEMBaseUnknown_var& resource, int depth);
  HRESULT GetResourceRequirements(ObjectList*& oRequirements);
  HRESULT GetRsRqObjects(const ZEMBaseUnknown_var& resource, int linkType,
                         ObjectList*& oRequirements);

 private:
  /// Read once, when the first physical activity is made.
  struct EnvironmentSwitches {
    bool rollback;  ///< Children that are merely named like a start or stop node are no obstacle.
    bool truncatesAttributeNames;
    bool usesNewAttributeListing;
  };
  static const EnvironmentSwitches& Switches();

  /// What was written last of the calculated begin time and the specified beginning. Not saved.
  enum class BeginTime : signed char { AsLoaded, Calculated, Outdated };

  struct CatalogKeys {
    ZEMUnicodeString startUpKey;
    ZEMUnicodeString catalogName;
  };

  ZEMIQPFProductIO_var CreateThroughNode(const ZEMUnicodeString& node, const ZEMIQPFItem_var& item);
  ZEMSpecObject_var CreateAndInsertChild(const ZEMUnicodeString& type, const CatalogKeys& keys);
  ZEMSpecObject_var InstantiateChild(const ZEMUnicodeString& type, const CatalogKeys& keys);
  /// The same in an activity that is known not to be detailed.
  ZEMSpecObject_var InstantiateOwnChild(const ZEMUnicodeString& type, const CatalogKeys& keys);
  ZEMBaseUnknown_var AggregateChild(ZEMIQPFProcessFactory& factory, ZEMSpecObject& child);
  bool RefusesAnother(const ZEMUnicodeString& type);
  void CreateBoundaryNodes(const ZEMUnicodeString& firstChildType);
  void WireBoundaryNode(ZEMSpecObject& node, const ZEMUnicodeString& type);
  void OnDetailNotification(const ZEMCallbackCall& call);
  bool HasUserAttribute(const ZEMUnicodeString& name);
  /// The parameter that an older document keeps the calculated cycle time in. A value that holds
  /// none is first repaired from the activity's types.
  ZEMIKvoParm* CalculatedCycleLiteral();
  /// Hands the attribute down again from each type of the activity, the most general first.
  HRESULT PropagateTypeAttribute(const ZEMISpecAttrKey* key);

  Weak<ZEMQPFActivityNotificationDispatcher> _detailDispatcher;
  ZEMCallback _detailCallback = 0;
  BeginTime _beginTime = BeginTime::AsLoaded;

  friend class ZEMQPFDetailInServices;
};

}  // namespace zenthra
