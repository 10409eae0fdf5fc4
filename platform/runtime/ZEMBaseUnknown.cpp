#include "platform/runtime/ZEMBaseUnknown.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/Cells.h"
#include "platform/runtime/FaceTable.h"
#include "platform/runtime/Immortal.h"
#include "platform/runtime/Resolution.h"
#include "platform/runtime/Weak.h"

namespace zenthra {
namespace {

/// The count of an object that is being destroyed: handles taken meanwhile cannot destroy it again.
constexpr std::uint32_t kDying = 1U << 30;

/// Destructions that nest deeper than this are put off, so that a chain of handles of any length
/// is torn down by a loop.
constexpr int kMaxDestructionDepth = 32;

/// Most extensions, adapters, face tables and the slots of features fit.
constinit CellsBySize<256> smallObjects;

}  // namespace

void* TakeSmallMemory(std::size_t bytes) {
  return smallObjects.Fits(bytes) ? smallObjects.Take(bytes) : ::operator new(bytes);
}

void GiveSmallMemory(void* memory, std::size_t bytes) {
  if (smallObjects.Fits(bytes)) {
    smallObjects.Give(memory, bytes);
  } else {
    ::operator delete(memory);
  }
}

// NOLINTNEXTLINE(cert-dcl54-cpp,misc-new-delete-overloads): the sized delete is its counterpart.
void* ZEMBaseUnknown::operator new(std::size_t bytes) { return TakeSmallMemory(bytes); }

void ZEMBaseUnknown::operator delete(void* object, std::size_t bytes) {
  GiveSmallMemory(object, bytes);
}

ZEMBaseUnknown* ZEMBaseUnknown::_objectOfNextFace = nullptr;

ZEMBaseUnknown::~ZEMBaseUnknown() {
  if (_faces) DropFaces();
}

ZEMMetaClass* ZEMBaseUnknown::MetaObject() {
  static ZEMMetaClass* const meta = fct_RetrieveMetaObject(
      "ZEMBaseUnknown", ENUMTypeOfClass::Component, nullptr, {}, ZEM_FRAMEWORK_NAME, nullptr);
  return meta;
}

ZEMMetaClass* ZEMBaseUnknown::GetMetaObject() const { return MetaObject(); }

ZEMBaseUnknown* ZEMBaseUnknown::GetImplementer() const { return const_cast<ZEMBaseUnknown*>(this); }

bool ZEMBaseUnknown::IsInstanceOf(const ZEMMetaClass* meta) const {
  return FindFace(meta) == _object;
}

ZEMBaseUnknown* ZEMBaseUnknown::FindFace(const ZEMMetaClass* interface) const {
  if (!interface) return nullptr;
  ZEMBaseUnknown* const object = _object;
  QueryAnswer& answer = Dictionary::Resolve(object->GetMetaObject(), interface);
  FaceTable* const faces = object->_faces;
  if (answer.kind == AnswerKind::Face && faces && faces->Holds(answer.key, answer.position)) {
    return faces->At(answer.position);
  }
  return object->FaceFor(answer);
}

/// Kept apart, so that a hit where objects of the type keep the face stays short. The answer is
/// read before anything is asked, since that may move it.
ZEMBaseUnknown* ZEMBaseUnknown::FaceFor(QueryAnswer& answer) {
  switch (answer.kind) {
    case AnswerKind::Itself:
      return _bare ? nullptr : this;
    case AnswerKind::Always:
      return this;
    case AnswerKind::Face:
      if (_faces) {
        if (ZEMBaseUnknown* face = _faces->Find(answer.key, answer.position)) return face;
      }
      return answer.resolution->binding->factory(this, nullptr);
    case AnswerKind::Conditional:
      return FindConditionalFace(*answer.resolution);
    default:
      return nullptr;
  }
}

ZEMBaseUnknown* ZEMBaseUnknown::FindConditionalFace(Resolution& first) {
  Resolution* resolution = &first;
  while (!std::ranges::all_of(resolution->conditions,
                              [this](Predicate accepts) { return accepts(this); })) {
    resolution = resolution->fallback.get();
    if (!resolution) return nullptr;
  }
  const Binding* const binding = resolution->binding;
  if (!binding) return nullptr;
  if (binding->key == 0) return _bare ? nullptr : this;
  if (_faces) {
    if (ZEMBaseUnknown* face = _faces->Find(binding->key, resolution->position)) return face;
  }
  return binding->factory(this, nullptr);
}

HRESULT ZEMBaseUnknown::QueryInterface(const IID& id, void** oFace) const {
  if (!oFace) return E_INVALIDARG;
  ZEMBaseUnknown* face = id == ClassId() ? _object : FindFace(QueryMetaObject(id));
  *oFace = face;
  if (!face) return E_NOINTERFACE;
  face->AddRef();
  return S_OK;
}

void ZEMBaseUnknown::Expire() {
  _object->_expired = true;
  if (auto* weak = static_cast<ZEMSysWeakRef*>(_object->KeptFace(kWeakRefKey))) {
    weak->_target = nullptr;
  }
}

ZEMSysWeakRef* ZEMBaseUnknown::GetComponentWeakRef() const {
  auto* weak = static_cast<ZEMSysWeakRef*>(_object->KeptFace(kWeakRefKey));
  if (!weak) {
    weak = new ZEMSysWeakRef(IsExpired() ? nullptr : _object);
    _object->KeepFace(kWeakRefKey, weak);
  }
  weak->AddRef();
  return weak;
}

HRESULT ZEMBaseUnknown::ChangeComponentState(ComponentState) { return S_OK; }

void ZEMBaseUnknown::AnnounceComponentState(ComponentState state) {
  ZEMBaseUnknown* const object = _object;
  for (std::size_t i = 0; object->_faces && i < object->_faces->Size(); ++i) {
    object->_faces->At(i)->ChangeComponentState(state);
  }
  object->ChangeComponentState(state);
}

ZEMBaseUnknown* ZEMBaseUnknown::KeptFace(FaceKey key) const {
  return _faces ? _faces->Find(key) : nullptr;
}

void ZEMBaseUnknown::KeepFace(FaceKey key, ZEMBaseUnknown* face) {
  FaceTable::Add(_faces, key, face);
}

/// Last made, first destroyed: an adapter goes before its extension.
void ZEMBaseUnknown::DropFaces() {
  Expire();
  while (_faces->Size() != 0) {
    ZEMBaseUnknown* face = _faces->TakeLast();
    if (face->_object == this) {
      delete face;
    } else {
      face->Release();
    }
  }
  FaceTable::Free(std::exchange(_faces, nullptr));
}

void ZEMBaseUnknown::Destroy() {
  static int depth = 0;
  static Immortal<std::vector<ZEMBaseUnknown*>> postponed;
  const auto destroy = [](ZEMBaseUnknown* object) {
    // The extensions go while the object is still whole.
    if (object->_faces) object->DropFaces();
    delete object;
  };

  _references = kDying;
  Expire();
  if (depth == kMaxDestructionDepth) {
    postponed->push_back(this);
    return;
  }
  ++depth;
  destroy(this);
  while (depth == 1 && !postponed->empty()) {
    ZEMBaseUnknown* next = postponed->back();
    postponed->pop_back();
    destroy(next);
  }
  --depth;
}

}  // namespace zenthra
