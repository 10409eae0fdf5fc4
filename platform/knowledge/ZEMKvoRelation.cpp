#include "platform/knowledge/ZEMKvoRelation.h"

#include <array>

#include "platform/knowledge/KnowledgeAttributes.h"
#include "platform/knowledge/Propagation.h"
#include "platform/runtime/Binding.h"

namespace zenthra {
namespace {

ObjectList ParametersIn(const ZEMSpecObject& relation, AttributeId list) {
  ObjectList parameters;
  relation.ForEachAttributeRef(
      Attribute(list), [&](AttributeRef storage) { parameters.Append(ZEMIKvoParm::At(storage)); });
  return parameters;
}

AttributeRef StorageOf(const ZEMIKvoParm_var& parameter) {
  return parameter ? parameter->Storage() : AttributeRef();
}

/// Where the relation writes: the first of its outputs, or none.
AttributeRef FirstOutput(const ZEMSpecObject& relation) {
  AttributeRef output;
  relation.ForEachAttributeRef(Attribute(Kvo().outputs), [&](AttributeRef storage) {
    if (!output) output = storage;
  });
  return output;
}

}  // namespace

ZEM_IMPLEMENT(ZEMKvoRelation, Extension, ZEMBaseUnknown, "KvoRelation");
ZEM_TIE(ZEMIKvoRelation, ZEMKvoRelation);
ZEM_TIE(ZEMIKvoNaming, ZEMKvoRelation);
ZEM_TIE(ZEMIParmRestore, ZEMKvoRelation);
ZEM_TIE(ZEMIParmValuator, ZEMKvoRelation);

Attribute ZEMKvoRelation::Inputs() { return Attribute(Kvo().inputs); }

ZEMUnicodeString ZEMKvoRelation::Comment() { return Feature().GetString(Attribute(Kvo().comment)); }

void ZEMKvoRelation::SetComment(const ZEMUnicodeString& comment) {
  Feature().SetString(Attribute(Kvo().comment), comment);
}

ZEMUnicodeString ZEMKvoRelation::Family() { return Feature().GetString(Attribute(Kvo().family)); }

int ZEMKvoRelation::UserAccess() { return Feature().GetInteger(Attribute(Kvo().userAccess)); }

void ZEMKvoRelation::SetUserAccess(int access) {
  Feature().SetInteger(Attribute(Kvo().userAccess), access);
}

void ZEMKvoRelation::ClearParameters() {
  Feature().EmptyList(Inputs());
  RemoveLink();
}

void ZEMKvoRelation::RemoveLink() { Feature().EmptyList(Attribute(Kvo().outputs)); }

void ZEMKvoRelation::Add(const ZEMIKvoParm_var& parameter, ZEMIKvoArg::Mode mode) {
  const Attribute list(mode == ZEMIKvoArg::Out ? Kvo().outputs : Kvo().inputs);
  Feature().AppendAttributeRef(list, StorageOf(parameter));
}

void ZEMKvoRelation::ReplaceInputs(const ObjectList& inputs) {
  const AttributeRef output = FirstOutput(Feature());
  // A relation reads a handful of parameters, whose places fit on the stack.
  constexpr std::size_t kFew = 8;
  const auto count = static_cast<std::size_t>(inputs.Size());
  std::array<AttributeRef, kFew> few;
  std::vector<AttributeRef> many(count > kFew ? count : 0);
  const std::span<AttributeRef> storages(many.empty() ? few.data() : many.data(), count);
  auto storage = storages.begin();
  for (const ZEMBaseUnknown_var& input : inputs) {
    const auto* parameter = As<ZEMIKvoParm>(input);
    *storage++ = parameter ? parameter->Storage() : AttributeRef();
  }
  // The output arrives first, as it does when it is added again after the lists are cleared.
  Feature().SetAttributeRefs(Attribute(Kvo().outputs),
                             std::span<const AttributeRef>(&output, output ? 1 : 0));
  Feature().SetAttributeRefs(Inputs(), storages);
}

void ZEMKvoRelation::Replace(const ZEMIKvoParm_var& former, const ZEMIKvoParm_var& replacement) {
  for (const AttributeId list : {Kvo().inputs, Kvo().outputs}) {
    Feature().ReplaceAttributeRef(Attribute(list), StorageOf(former), StorageOf(replacement));
  }
}

ObjectList ZEMKvoRelation::Parameters() {
  ObjectList parameters = InParameters();
  parameters.AppendAll(OutParameters());
  return parameters;
}

ObjectList ZEMKvoRelation::OutParameters() { return ParametersIn(Feature(), Kvo().outputs); }

ObjectList ZEMKvoRelation::InParameters() { return ParametersIn(Feature(), Kvo().inputs); }

bool ZEMKvoRelation::Evaluate() {
  NoteUpdated(Feature());
  return true;
}

bool ZEMKvoRelation::ValuateOutput(const ZEMSpecObject& relation, const ZEMIKvoParm::Value& value) {
  const std::optional<AttributeRef> known = Propagation::OutputOf(relation);
  return ValuateAt(known ? *known : FirstOutput(relation), value);
}

void ZEMKvoRelation::Activate() {
  if (!IsActivated()) Feature().SetBoolean(Attribute(Kvo().active), true);
  Propagation::Schedule(Feature());
}

void ZEMKvoRelation::Desactivate() {
  if (IsActivated()) Feature().SetBoolean(Attribute(Kvo().active), false);
}

bool ZEMKvoRelation::IsActivated() { return Feature().GetBoolean(Attribute(Kvo().active)); }

void ZEMKvoRelation::SuppressEvents() {
  _isSuppressed = _isSuppressed || IsActivated();
  Desactivate();
}

void ZEMKvoRelation::RestoreEvents() {
  if (std::exchange(_isSuppressed, false)) Feature().SetBoolean(Attribute(Kvo().active), true);
}

void ZEMKvoRelation::Restore() {
  // Reading a link is what connects it.
  for (const AttributeId list : {Kvo().inputs, Kvo().outputs}) {
    Feature().ForEachAttributeRef(Attribute(list), [](AttributeRef) {});
  }
}

}  // namespace zenthra
