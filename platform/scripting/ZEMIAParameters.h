// Knowledge parameters and relations as scripts see them.
//
// The collections hold what one publisher itself publishes, without what users are not to see. They
// do not keep it alive, and are empty without it.

#pragma once

#include "platform/scripting/ZEMIABase.h"

namespace zenthra {

ZEM_DECLARE_HANDLE(ZEMIAParameter);

class ZEMIAParameter : public ZEMIABase {
  ZEM_INTERFACE(ZEMIAParameter, ZEMIABase);

 public:
  virtual HRESULT get_Value(VARIANT& oValue) = 0;
  /// Refused for a parameter that is read-only, or that an active relation writes.
  virtual HRESULT put_Value(const VARIANT& value) = 0;
};

ZEM_SCRIPTABLE(ZEMIAParameter, (get_Value, 1), (put_Value, 1));

ZEM_DECLARE_HANDLE(ZEMIAParameters);

class ZEMIAParameters : public ZEMIACollection {
  ZEM_INTERFACE(ZEMIAParameters, ZEMIACollection);

 public:
  virtual HRESULT Item(const VARIANT& index, ZEMIAParameter*& oParameter) = 0;
};

ZEM_SCRIPTABLE(ZEMIAParameters, (Item, 2));

ZEM_DECLARE_HANDLE(ZEMIARelation);

class ZEMIARelation : public ZEMIABase {
  ZEM_INTERFACE(ZEMIARelation, ZEMIABase);

 public:
  /// Empty for a relation that is not written as an expression.
  virtual HRESULT get_Body(BSTR& oBody) = 0;
  virtual HRESULT get_Activated(VARIANT_BOOL& oActive) = 0;
  virtual HRESULT put_Activated(VARIANT_BOOL active) = 0;
};

ZEM_SCRIPTABLE(ZEMIARelation, (get_Body, 1), (get_Activated, 1), (put_Activated, 1));

ZEM_DECLARE_HANDLE(ZEMIARelations);

class ZEMIARelations : public ZEMIACollection {
  ZEM_INTERFACE(ZEMIARelations, ZEMIACollection);

 public:
  virtual HRESULT Item(const VARIANT& index, ZEMIARelation*& oRelation) = 0;
  /// Adds an active formula. In `body`, a1, a2 and so on stand for the parameters in `inputs`.
  virtual HRESULT CreateFormula(const BSTR& name, ZEMIAParameter* output, const SAFEARRAY& inputs,
                                const BSTR& body, ZEMIARelation*& oFormula) = 0;
  virtual HRESULT Remove(const VARIANT& index) = 0;
};

ZEM_SCRIPTABLE(ZEMIARelations, (Item, 2), (CreateFormula, 5), (Remove, 1));

/// `publisher` may be none, or an object that is no ZEMIParmPublisher.
ZEM_EXPORT ZEMIAParameters_var ScriptParametersOf(ObjectRef publisher);
ZEM_EXPORT ZEMIARelations_var ScriptRelationsOf(ObjectRef publisher);

}  // namespace zenthra
