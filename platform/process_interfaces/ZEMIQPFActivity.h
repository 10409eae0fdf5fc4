// An activity that stands for work, with its times and its user attributes.

#pragma once

#include "platform/knowledge/CORBAAny.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIQPFActivity);

class ZEMIQPFActivity : public ZEMIQPFAbstractActivity {
  ZEM_INTERFACE(ZEMIQPFActivity, ZEMIQPFAbstractActivity);

 public:
  /// The setters of times ignore a negative value.
  virtual void SetSpecifiedCycleTime(double time) = 0;
  virtual double GetSpecifiedCycleTime() = 0;
  virtual void SetSpecifiedBeginning(double time) = 0;
  virtual double GetSpecifiedBeginning() = 0;

  virtual bool HasAttribute(const ZEMUnicodeString& name) = 0;
  /// A value of another kind than the attribute's is ignored.
  virtual void SetAttributeValue(const ZEMUnicodeString& name, const CORBAAny& value) = 0;
  virtual CORBAAny GetAttributeValue(const ZEMUnicodeString& name) = 0;
  /// A new list, or null.
  virtual ZEMListValZEMUnicodeString* GetAttrList() = 0;
  /// `text`, unless it is empty, gives a number or a text its first value.
  virtual void AddAttribute(const ZEMUnicodeString& name, TCKind kind,
                            const ZEMUnicodeString& text) = 0;
  virtual void RemoveAttribute(const ZEMUnicodeString& name) = 0;

  /// A new array, or null.
  virtual char16_t* GetOperatorLabel() = 0;

  /// What an application has written back. The times of an execution are on its dynamic activities.
  virtual void SetCalculatedCycleTime(double time) = 0;
  virtual double GetCalculatedCycleTime() = 0;
  virtual void SetCalculatedBeginTime(double time) = 0;
  /// -99 while there is none.
  virtual double GetCalculatedBeginTime() = 0;
};

ZEM_FORWARDER(ZEMIQPFActivity, (SetSpecifiedCycleTime, 1), (GetSpecifiedCycleTime, 0),
              (SetSpecifiedBeginning, 1), (GetSpecifiedBeginning, 0), (HasAttribute, 1),
              (SetAttributeValue, 2), (GetAttributeValue, 1), (GetAttrList, 0), (AddAttribute, 3),
              (RemoveAttribute, 1), (GetOperatorLabel, 0), (SetCalculatedCycleTime, 1),
              (GetCalculatedCycleTime, 0), (SetCalculatedBeginTime, 1),
              (GetCalculatedBeginTime, 0));

}  // namespace zenthra
