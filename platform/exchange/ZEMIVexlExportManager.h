// An exchange file in the making: its sections, and the identifiers of what has been written.

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/exchange/ZEMLightXmlElement.h"
#include "platform/runtime/Walk.h"

namespace pugi {
class xml_document;
}

namespace zenthra {

/// The identifiers under which objects were written. An object that is written again has the later.
class ZEM_EXPORT ZEMVexlLocalExportManager {
 public:
  void RegisterReference(ObjectRef object, unsigned id) { _ids[object.get()] = id; }
  void RegisterInstance(ObjectRef object, unsigned id) { _ids[object.get()] = id; }

  /// 0, and the empty text, for an object that is not registered.
  unsigned GetId(ObjectRef object) const;
  std::string GetIdText(ObjectRef object) const;
  bool IsStreamed(ObjectRef object) const { return GetId(object) != 0; }

 private:
  IdentityMap<unsigned> _ids;
};

class ZEM_EXPORT ZEMIVexlExportManager : public ZEMVexlLocalExportManager {
 public:
  explicit ZEMIVexlExportManager(std::string workingDirectory = {});
  ~ZEMIVexlExportManager();

  /// Made on first use.
  ZEMLightXmlElement GetSection(const char* name);

  /// Never 0. All sections draw on one counter.
  unsigned GetNewId() { return ++_lastId; }

  /// Has an object write itself through its ZEMIVexlStream. One that has none is skipped, and so is
  /// one that lies above itself. Asked from within a stream, the object is written once that stream
  /// returns: the order is that of a recursion, without its depth.
  void StreamObject(ObjectRef object);
  /// Writes at once what the running stream has asked for, with all that lies below it.
  void FinishStreams();

  /// Where a stream may put temporary files. It goes with the export.
  const std::string& GetWorkingDirectory() const { return _workingDirectory; }

  /// The file as it stands, in UTF-8.
  std::string GetContent() const;

 private:
  std::unique_ptr<pugi::xml_document> _document;
  std::string _workingDirectory;
  unsigned _lastId = 0;
  std::vector<ZEMBaseUnknown_var> _asked;
  /// The object that is being written and those above it.
  IdentitySet _inProgress;
};

}  // namespace zenthra
