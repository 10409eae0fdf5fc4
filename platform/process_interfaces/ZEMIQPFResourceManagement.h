// The resources that are assigned to an activity. Lists are new.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFResourceManagement);

class ZEMIQPFResourceManagement : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFResourceManagement, ZEMBaseUnknown);

 public:
  enum ZEMQPFResourceLinkType : int {
    AllLinkTypes = 0,  ///< In a query. Assigning with it means Process_Uses_Resource.
    Process_Uses_Resource = 1,
    Process_Runs_On_Resource = 2,
    Process_Manages_Viewpoint = 3,
    Process_Manages_Visualization = 4,
  };

  virtual HRESULT AddResource(ZEMBaseUnknown_var resource, ZEMQPFResourceLinkType linkType,
                              bool checkCycle) = 0;
  virtual int GetNumberOfResources(ZEMQPFResourceLinkType linkType) = 0;
  /// Once for each assignment, whatever the type text.
  virtual ZEMListValZEMBaseUnknown_var* GetResources(const ZEMUnicodeString& type,
                                                     ZEMQPFResourceLinkType linkType) = 0;
  /// Removes its assignments of every link type; given no resource, those of all resources.
  virtual HRESULT RemoveResource(ZEMBaseUnknown_var resource, ZEMQPFResourceLinkType linkType) = 0;
  /// S_OK when this activity or one below it has the resource, else S_FALSE.
  virtual HRESULT HasResourceAssigned(ZEMBaseUnknown* resource,
                                      ZEMQPFResourceLinkType linkType) = 0;
  /// Appends those activities, each before its descendants, last child first.
  virtual HRESULT SubActivitiesForResource(const ZEMBaseUnknown_var& resource,
                                           ZEMListValZEMBaseUnknown_var* ioActivities,
                                           ZEMQPFResourceLinkType linkType) = 0;
  /// The users among the activities at that depth and the leaves above it. Negative: all leaves.
  virtual ZEMListValZEMBaseUnknown_var* GetActivitiesUsingResource(
      const ZEMBaseUnknown_var& resource, int depth) = 0;
  virtual HRESULT GetResourceRequirements(ZEMListValZEMBaseUnknown_var*& oRequirements) = 0;
  /// S_FALSE when there is none; without any requirement at all, no list is made.
  virtual HRESULT GetRsRqObjects(const ZEMBaseUnknown_var& resource, int linkType,
                                 ZEMListValZEMBaseUnknown_var*& oRequirements) = 0;
};

ZEM_FORWARDER(ZEMIQPFResourceManagement, (AddResource, 3), (GetNumberOfResources, 1),
              (GetResources, 2), (RemoveResource, 2), (HasResourceAssigned, 2),
              (SubActivitiesForResource, 3), (GetActivitiesUsingResource, 2),
              (GetResourceRequirements, 1), (GetRsRqObjects, 3));

}  // namespace zenthra
