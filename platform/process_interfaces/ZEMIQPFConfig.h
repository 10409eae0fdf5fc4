// Answered by the session: the main settings of the process model, without their controllers.

#pragma once

#include "platform/runtime/Interface.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFConfig);

/// Nothing is reported: a setting that cannot be read gives its default, and a write may be lost.
class ZEMIQPFConfig : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIQPFConfig, ZEMBaseUnknown);

 public:
  /// A new list, never null.
  virtual ZEMListValZEMUnicodeString* GetListOfLibraries() = 0;
  virtual void SetListOfLibraries(ZEMListValZEMUnicodeString paths) = 0;

  /// These keep the places of the operations below, and do nothing.
  virtual int Reserved3() = 0;
  virtual int Reserved4() = 0;
  virtual void Reserved5() = 0;
  virtual int Reserved6() = 0;
  virtual void Reserved7() = 0;

  virtual int GetResourceFilter() = 0;
  virtual void SetResourceFilter(int value) = 0;
  virtual int GetAttributeFilter() = 0;
  virtual void SetAttributeFilter(int value) = 0;
  virtual int GetConnectorFilter() = 0;
  virtual void SetConnectorFilter(int value) = 0;
  virtual int GetItemFilter() = 0;
  virtual void SetItemFilter(int value) = 0;
  virtual int GetFirstPPItemFilter() = 0;
  virtual void SetFirstPPItemFilter(int value) = 0;
  virtual int GetCompoundFilter() = 0;
  virtual void SetCompoundFilter(int value) = 0;
  virtual int GetLogicalActivitiesFilter() = 0;
  virtual void SetLogicalActivitiesFilter(int value) = 0;
  virtual int GetExpandCollapse() = 0;
  virtual void SetExpandCollapse(int value) = 0;
  virtual int GetDisplayNameMode() = 0;
  virtual void SetDisplayNameMode(int value) = 0;
};

}  // namespace zenthra
