// Private to the clipboard: copying features value by value.
//
// Unlike an instance, a copy owes nothing to its source. It inherits from the same reference.

#pragma once

#include "platform/clipboard/ZEMBaseUnknown_Associations.h"
#include "platform/documents/ZEMIContainer.h"

namespace zenthra {

class FeatureCloner {
 public:
  explicit FeatureCloner(ZEMBaseUnknown_Associations& associations) : _associations(associations) {}

  /// Makes a fatherless copy with all its components, and records each pair.
  void Clone(ZEMSpecObject& source, ZEMIContainer& container);

  /// Points a copy at the copies of what it names. It lets go of what stays in the clipboard.
  void Relink(ZEMSpecObject& copy) const;

  /// Relinks all the copies, so that each is pointed at in the same order as its source.
  void RelinkAll() const;

  /// Tells the copy's document of the other documents that it links to.
  static void AnnounceLinks(const ZEMSpecObject& copy);

 private:
  ZEMSpecObject& NewCopy(ZEMSpecObject& source, ZEMIContainer& container, const FeatureType& type,
                         const ZEMUnicodeString& name);
  ZEMSpecObject::Value CopyOfValue(const ZEMSpecObject::Value& value, ZEMSpecObject& copy);
  std::unique_ptr<Edge> CopyOfEdge(const Edge& edge, ZEMSpecObject& copy);
  void TakeOverIncoming(const ZEMSpecObject& source, ZEMSpecObject& copy) const;
  static void Redirect(Edge& edge, ZEMSpecObject& target);

  ZEMBaseUnknown_Associations& _associations;
  /// The copies that have no values yet, with their sources.
  std::vector<std::pair<const ZEMSpecObject*, ZEMSpecObject*>> _unfilled;
};

}  // namespace zenthra
