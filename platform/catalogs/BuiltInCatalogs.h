// The feature catalogs that are part of the platform. They exist on first use and never close.

#pragma once

#include <string_view>

#include "platform/documents/ZEMIContainer.h"

namespace zenthra {

inline constexpr const char* kProcessCatalog = "ProcessModel.feat";
inline constexpr const char* kTimeConstraintCatalog = "ZEMPCSTimeConstraint.feat";
inline constexpr const char* kProductCatalog = "ProductModel.feat";
inline constexpr const char* kPPRProductCatalog = "PPRProductModel.feat";
inline constexpr const char* kLiteralsCatalog = "Literals.feat";
inline constexpr const char* kDescriptionCatalog = "Descriptions.feat";

/// Each gives null for an unknown name.
ZEM_EXPORT ZEMIContainer* FindBuiltInCatalog(std::string_view catalog);
ZEM_EXPORT ZEMSpecObject* FindBuiltInStartUp(std::string_view catalog, std::string_view name);
/// A start-up, or a component of one.
ZEMSpecObject* FindBuiltInFeature(std::string_view catalog, std::string_view name);

/// Finds a start-up by name: in a built-in catalog, or in a library that is open or can be opened.
class ZEM_EXPORT ZEMOsmSUHandler {
 public:
  /// The catalogs here are open to every client, whatever its identifier.
  ZEMOsmSUHandler(const ZEMUnicodeString& startUp, const ZEMUnicodeString& /*clientId*/,
                  const ZEMUnicodeString& catalog)
      : _startUp(startUp), _catalog(catalog) {}

  /// Both fail, leaving an empty handle, for an unknown name.
  HRESULT RetrieveSU(ZEMISpecObject_var& oStartUp) const;
  HRESULT Instanciate(ZEMISpecObject_var& oFeature, const ZEMIContainer_var& container,
                      const ZEMUnicodeString& name) const;

 private:
  ZEMSpecObject* Find() const;

  ZEMUnicodeString _startUp;
  ZEMUnicodeString _catalog;
};

}  // namespace zenthra
