// Making parameters and relations. Every feature container answers the factory.

#pragma once

#include "platform/knowledge/ZEMIKvoRelation.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIKvoParmFactory);

/// What is made has no father, keeps its name as given, and is not active. A body that is refused
/// gives an empty handle.
class ZEMIKvoParmFactory : public ZEMBaseUnknown {
  ZEM_INTERFACE(ZEMIKvoParmFactory, ZEMBaseUnknown);

 public:
  virtual ZEMIKvoParm_var CreateReal(const ZEMUnicodeString& name, double value) = 0;
  virtual ZEMIKvoParm_var CreateInteger(const ZEMUnicodeString& name, int value) = 0;
  virtual ZEMIKvoParm_var CreateString(const ZEMUnicodeString& name,
                                       const ZEMUnicodeString& value) = 0;
  /// `enumeration` is a start-up that lists the values, such as "ActivityStateEnum".
  virtual ZEMIKvoParm_var CreateEnumere(const ZEMUnicodeString& name, ObjectRef enumeration,
                                        const ZEMUnicodeString& value) = 0;

  /// Without an output, the formula writes to the parameter whose valuator it is later made. A
  /// publisher lists the formula without holding it.
  virtual ZEMIKvoRelation_var CreateFormula(const ZEMUnicodeString& name,
                                            const ZEMUnicodeString& comment,
                                            const ZEMUnicodeString& family,
                                            const ZEMIKvoParm_var& output, const ObjectList& inputs,
                                            const ZEMUnicodeString& body,
                                            const ZEMIParmPublisher_var& publisher) = 0;
  /// An empty body holds always. A check that does not hold has no effect.
  virtual ZEMIKvoRelation_var CreateCheck(const ZEMUnicodeString& name,
                                          const ZEMUnicodeString& comment, const ObjectList& inputs,
                                          const ZEMUnicodeString& body) = 0;
};

class ZEM_EXPORT ZEMXwiServices {
 public:
  ZEMXwiServices() = delete;

  /// Whether `body` is a valid check of these inputs; not whether it holds.
  static bool TestCheck(const ObjectList& inputs, const ZEMUnicodeString& body);

  /// Tells Restore in which pass of a load it runs: 0, 1 or 2.
  static int IsTemplateInstantiating();
  static void SetTemplateInstantiating(int mode);
};

}  // namespace zenthra
