/*
 * Creates, lists, counts and redraws the positions of a document. They share one container, which
 * is found by its identifier and made when a position is first instantiated; the listing and
 * counting functions look it up but do not make it. CreatePosition measures the placement first,
 * then instantiates the position, fills it and adds it to its holder. The container's storage
 * format is bound during static initialisation, apart from any call here.
 */
#include "assignments/positions/ZEMQPFPositionServices.h"

#include <string>

#include "foundation/ZEMPrivateProcessUtilities.h"
#include "foundation/ZEMQPFErrors.h"
#include "foundation/interfaces/ZEMIQPFPosition_Object.h"
#include "foundation/interfaces/ZEMIQPFPosition_Reference.h"
#include "platform/catalogs/BuiltInCatalogs.h"
#include "platform/documents/DataManagement.h"
#include "platform/documents/ZEMDocument.h"
#include "platform/documents/ZEMIContainer.h"
#include "platform/frame/Visualization.h"
#include "platform/process_interfaces/ZEMIQPFAbstractActivity.h"
#include "platform/process_interfaces/ZEMIQPFMovable.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Fatal.h"

namespace zenthra {
namespace {

// The type serves to create the container and to bind its format, the identifier to find it again.
constexpr const char* kContainerType = "QPFPositionsContainer";
constexpr const char* kContainerId = "PositionsContainer";

ZEMIContainer_var GetPositionContainer(ZEMDocument& document) {
  if (ZEMIContainer* existing = document.FindContainer(kContainerId)) return existing;
  const ZEMIContainer_var container =
      document.GetCompoundContainer()->CreateContainer(kContainerType);
  document.AddTransactionsOnNewContainers(*container);
  // FindContainer looks for this identifier. Without it each new position would get another
  // container, and GetAllPositions and CountPositions would find none.
  container->SetUserId(kContainerId);
  return container;
}

/// A new position in the document of `object`, which may be the document itself.
ZEMIQPFPosition_Object_var InstantiatePositionObject(ObjectRef object) {
  ZEMDocument* document = ZEMSpecGetObjectDocument(object);
  if (!IsAlive(document)) return nullptr;
  const ZEMIContainer_var container = GetPositionContainer(*document);
  if (!container->OpenCatalog(kProcessCatalog)) return nullptr;
  ZEMISpecObject_var position;
  // The position is an output argument. If it stays empty, the callers see a null handle and turn
  // it into E_FAIL.
  ZEMPrivateProcessUtilities::InstanciatePmd(position, container.get(), "QPFPosition",
                                             "QPFPosition");
  return position;
}

/// Positions are stored in the feature modeler's own format, as the other containers of a process.
bool BindContainerFormat() {
  SpecBindNativeFormat(kContainerType);
  return true;
}

// The value is not read: initialising it is what runs BindContainerFormat.
[[maybe_unused]] const bool kFormatBound = BindContainerFormat();

}  // namespace

// It can be constructed, but not made by name.
template <>
ZEMBaseUnknown* NewIfConstructible<ZEMPositionProvider>() {
  // A specialisation must be declared before the first use that would instantiate the template, so
  // it stays above ZEM_IMPLEMENT.
  return nullptr;
}

ZEM_IMPLEMENT(ZEMPositionProvider, Component, ZEMBaseUnknown);

HRESULT ZEMQPFPositionServices::CreateEmptyPositionObject(const ZEMDocument* document,
                                                          ZEMIQPFPosition_Object** oPosition) {
  const ZEMIQPFPosition_Object_var position = InstantiatePositionObject(document);
  if (!position) return E_FAIL;
  QueryInto(position, oPosition);
  return S_OK;
}

HRESULT ZEMQPFPositionServices::CreatePosition(const ZEMIQPFPosition_Reference* holder,
                                               const ZEMIQPFMovable* reference,
                                               const ZEMIQPFMovable* component,
                                               ZEMIQPFPosition_Object** oPosition,
                                               const ZEMDocument* document) {
  // The parameters point to const, but the methods called below are not const; these handles give
  // access to them.
  const ZEMIQPFMovable_var base = reference;
  const ZEMIQPFMovable_var moved = component;
  ZEMMathTransformation matrix;
  // Measured before anything is instantiated, so a component that cannot be placed leaves no
  // position behind. With a null reference the matrix is the absolute position.
  if (!IsAlive(moved) || FAILED(moved->GetPositionMatrix(&matrix, base.get()))) return E_FAIL;
  const auto position = InstantiatePositionObject(document ? ObjectRef(document) : holder);
  if (!position) return E_FAIL;

  // The creation is logged ahead of the setters, as each of them logs a change of its own to a
  // position that the log should already know.
  if (auto* log = As<ZEMKQDMLog1>(document)) log->LogCreation(position);
  position->SetReference(base.get());
  position->SetComponent(moved.get());
  position->SetMatrix(matrix);
  if (holder) ZEMIQPFPosition_Reference_var(holder)->AddPosition(position.get());
  QueryInto(position, oPosition);
  return S_OK;
}

HRESULT ZEMQPFPositionServices::EditListOfPositions(const ZEMIQPFPosition_Reference* holder) {
  ZEM_ASSERT(holder, "iReference");
  auto* positions = As<ZEMIQPFPosition_Reference>(holder);
  if (!positions) return E_FAIL;
  // Starts at 0 so that a holder which fails to give a count without writing one is treated as
  // empty.
  int count = 0;
  positions->GetNumberOfPositions(&count);
  // Positions are numbered from 1, so the last index is the count itself.
  for (int index = 1; index <= count; ++index) {
    ZEMIQPFPosition_Object_var position;
    positions->GetPosition(index, Out(position));
    // Closing the document of a position leaves its entry, as a damaged file may leave another
    // feature there: neither is the caller's doing.
    if (!position) {
      // The holder need not be an activity; the message then carries an empty label beside the
      // index.
      const ZEMIQPFAbstractActivity_var activity = positions;
      return InternalError("PosERR_0001",
                           {std::to_string(index), activity ? activity->GetLabel() : ""});
    }
    ZEMMathTransformation matrix;
    // A position that gives no matrix is passed over and does not end the listing.
    if (SUCCEEDED(position->GetMatrix(&matrix))) matrix.Dump();
  }
  return S_OK;
}

HRESULT ZEMQPFPositionServices::GetAllPositions(ZEMDocument* document, ObjectList** oPositions) {
  // The caller must set the pointer to null first: a list that is already there is left as it is,
  // still with S_OK.
  if (!document || !oPositions || *oPositions) return S_OK;
  const ZEMIContainer* container = document->FindContainer(kContainerId);
  *oPositions = HandOut(container ? container->ListMembers(ZEMIQPFPosition_Object::MetaObject())
                                  : ObjectList());
  return S_OK;
}

std::size_t ZEMQPFPositionServices::CountPositions(const ZEMDocument& document) {
  // Counts every feature in the container without looking at its type, so the result matches
  // GetAllPositions as long as nothing but positions is put there.
  const ZEMIContainer* container = document.FindContainer(kContainerId);
  return container ? container->CountFeatures() : 0;
}

HRESULT ZEMQPFPositionServices::RefreshPositionContainerInPPR(const ZEMIContainer_var& container,
                                                              ZEMDocument* document,
                                                              unsigned char mode) {
  if (!container) return E_FAIL;
  // The count is taken after the change. An addition that leaves 1 has just brought the container
  // into view, and a removal that leaves 0 has just emptied it; an addition that leaves 2 redraws
  // the container alone.
  const std::size_t count = container->CountFeatures();
  const bool comesOrGoes =
      (mode == kAfterAddition && count == 1) || (mode == kAfterRemoval && count == 0);
  // If there is no document, or its redraw does not succeed, control falls through to the
  // container and the result is S_OK.
  if (comesOrGoes && document && Redraw(document->GetCompoundContainer())) return S_FALSE;
  Redraw(container);
  return S_OK;
}

}  // namespace zenthra
