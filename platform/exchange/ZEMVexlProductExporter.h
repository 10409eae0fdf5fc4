// Makes one exchange file, and writes its product structure. See docs/exchange-format.md.

#pragma once

#include <string>

#include "platform/exchange/ZEMIVexlExportManager.h"
#include "platform/exchange/ZEMIVexlStream.h"
#include "platform/products/ZEMIProduct.h"

namespace zenthra {

/// Problems go to the session's reporter.
class ZEM_EXPORT ZEMVexlProductExporter {
 public:
  ZEMVexlProductExporter(ZEMIProduct_var root, std::string workingDirectory,
                         std::string outputPath);

  /// Through it, applications add their own sections.
  ZEMIVexlExportManager& GetVexlExportManager() { return _manager; }

  /// Writes the root's reference and all below it, each reference once. An instance whose reference
  /// is missing is reported and left out. Fails when that is so of the root.
  HRESULT ProcessExport(ZEMIVexlNodePatcher& patcher);

  /// Writes the file, whole or not at all.
  HRESULT FinalizeExport();

 private:
  /// Each gives the new element.
  ZEMLightXmlElement WriteReference(const ZEMIProduct_var& reference);
  ZEMLightXmlElement WriteInstance(const ZEMIProduct_var& occurrence);

  ZEMIProduct_var _root;
  std::string _outputPath;
  ZEMIVexlExportManager _manager;
};

/// The user's choices for the export, which last as long as the session.
class ZEMIVexlExportSettingAtt {
 public:
  /// The scopes. Any other exports everything too.
  static constexpr int kEverything = 0;
  static constexpr int kProductsOnly = 1;
  static constexpr int kResourcesOnly = 2;

  int GetProcessExportScope() const { return _scope; }
  void SetProcessExportScope(int scope) { _scope = scope; }

 private:
  int _scope = kEverything;
};

ZEM_EXPORT ZEMIVexlExportSettingAtt& GetZEMVexlSettingCtrl();

}  // namespace zenthra
