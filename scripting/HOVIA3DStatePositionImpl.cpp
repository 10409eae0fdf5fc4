// The scripting object of a position.

#include "platform/process_interfaces/HOVIA3DStatePosition.h"
#include "platform/process_interfaces/ZEMIPcsPosition.h"
#include "platform/process_interfaces/ZEMIQPFMovable.h"
#include "platform/products/HOVIState.h"
#include "platform/products/ZEMMathTransformation.h"

namespace zenthra {
namespace {

/// None unless the array begins with twelve numbers.
std::optional<ZEMMathTransformation> TransformationIn(const SAFEARRAY& array) {
  std::vector<double> numbers;
  for (const VARIANT& element : array.elements) {
    const std::optional<double> number = element.AsReal();
    // Reading ends at the first element that is not a number. Twelve numbers and then a text still
    // give a matrix; eleven and then a text give none.
    if (!number) break;
    numbers.push_back(*number);
  }
  return ZEMMathTransformation::FromCoef(numbers);
}

}  // namespace

// Translates script calls into calls on the ZEMIPcsPosition interface of the same object, and
// stores nothing itself. Products come in as any scripting object, and must answer ZEMIQPFMovable
// to be accepted.
class HOVIA3DStatePositionImpl : public ZEMBaseObject {
  ZEM_COMPONENT(HOVIA3DStatePositionImpl);

 public:
  HRESULT get_Name(BSTR& oName) override {
    ZEMUnicodeString name;
    Position()->GetPositionName(name);
    return HandOutText(name, oName);
  }

  HRESULT put_Name(const BSTR& name) override {
    Position()->SetPositionName(ZEMUnicodeString(name));
    return S_OK;
  }

  HRESULT SetMatrix(const SAFEARRAY& coefficients) {
    const std::optional<ZEMMathTransformation> matrix = TransformationIn(coefficients);
    return matrix ? Position()->SetMatrix(*matrix) : E_FAIL;
  }

  HRESULT SetMatrixFromPosition(HOVIA3DStatePosition* other) {
    auto* source = As<ZEMIPcsPosition>(other);
    ZEMMathTransformation matrix;
    // The matrix is read into a local copy first, so a failed read leaves this position as it was,
    // and later changes to `other` do not carry over.
    if (!source || FAILED(source->GetMatrix(&matrix))) return E_FAIL;
    return Position()->SetMatrix(matrix);
  }

  HRESULT SetReference(ZEMBaseDispatch* product) {
    auto* movable = As<ZEMIQPFMovable>(product);
    // A product that is not movable is refused before the position is touched.
    return movable ? Position()->SetReference(movable) : E_FAIL;
  }

  HRESULT SetComponent(ZEMBaseDispatch* product) {
    auto* movable = As<ZEMIQPFMovable>(product);
    return movable ? Position()->SetComponent(movable) : E_FAIL;
  }

  HRESULT GetMatrix(SAFEARRAY*& oCoefficients) {
    ZEMMathTransformation matrix;
    // On failure the out-value is not written. On success the array is a new one, which passes to
    // the caller.
    if (const HRESULT result = Position()->GetMatrix(&matrix); FAILED(result)) return result;
    oCoefficients = new SAFEARRAY{{matrix.GetCoef().begin(), matrix.GetCoef().end()}};
    return S_OK;
  }

  HRESULT GetReference(ZEMBaseUnknown*& oProduct) {
    ZEMBaseUnknown_var reference;
    Position()->GetReference(Out(reference));
    // Having no reference is no error: S_FALSE still counts as success, so a caller must look for
    // it before using `oProduct`, which is then not written.
    return reference ? HandOutAs<ZEMIQPFMovable>(reference, oProduct) : S_FALSE;
  }

  HRESULT GetComponent(ZEMBaseUnknown*& oProduct) {
    ZEMBaseUnknown_var component;
    const HRESULT result = Position()->GetComponent(Out(component));
    // Without a component, the position's own result is passed on, where GetReference would give
    // S_FALSE.
    return component ? HandOutAs<ZEMIQPFMovable>(component, oProduct) : result;
  }

  HRESULT Apply() {
    auto* state = As<HOVIStateExecutionMgt>(this);
    // Applying belongs to another interface of the same object, HOVIStateExecutionMgt; E_FAIL
    // means that the object does not answer it.
    if (!state) return E_FAIL;
    state->Apply();
    return S_OK;
  }

 private:
  // Asks this object for its interface anew on each call, so no handle to itself is stored that
  // would keep it alive.
  ZEMIPcsPosition_var Position() const { return this; }
};

ZEM_IMPLEMENT(HOVIA3DStatePositionImpl, Extension, ZEMBaseUnknown, "QPFPosition");
ZEM_SCRIPT_TIE(HOVIA3DStatePosition, HOVIA3DStatePositionImpl);

}  // namespace zenthra
