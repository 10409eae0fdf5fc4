#include "platform/exchange/ZEMIVexlExportManager.h"

#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "platform/exchange/ZEMIVexlStream.h"
#include "platform/runtime/ScopeExit.h"

namespace zenthra {
namespace {

constexpr int kFormatVersion = 1;

}  // namespace

unsigned ZEMVexlLocalExportManager::GetId(ObjectRef object) const {
  const auto found = _ids.find(object.get());
  return found == _ids.end() ? 0 : found->second;
}

std::string ZEMVexlLocalExportManager::GetIdText(ObjectRef object) const {
  const unsigned id = GetId(object);
  return id == 0 ? std::string() : std::to_string(id);
}

ZEMIVexlExportManager::ZEMIVexlExportManager(std::string workingDirectory)
    : _document(std::make_unique<pugi::xml_document>()),
      _workingDirectory(std::move(workingDirectory)) {
  pugi::xml_node declaration = _document->append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node top = _document->append_child("Exchange");
  top.append_attribute("version") = kFormatVersion;
  top.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
}

ZEMIVexlExportManager::~ZEMIVexlExportManager() = default;

ZEMLightXmlElement ZEMIVexlExportManager::GetSection(const char* name) {
  pugi::xml_node top = _document->document_element();
  const pugi::xml_node section = top.child(name);
  return ZEMLightXmlElement((section ? section : top.append_child(name)).internal_object());
}

void ZEMIVexlExportManager::StreamObject(ObjectRef object) {
  _asked.push_back(object.get());
  if (_inProgress.empty()) FinishStreams();
}

void ZEMIVexlExportManager::FinishStreams() {
  struct Step {
    ZEMBaseUnknown_var object;
    bool isLeaving = false;
  };
  std::vector<Step> pending;
  const auto takeAsked = [&] {
    while (!_asked.empty()) pending.push_back({Pop(_asked)});
  };
  const ScopeExit dropAfterError([&] {
    _asked.clear();
    for (const Step& step : pending) {
      if (step.isLeaving) _inProgress.Erase(step.object);
    }
  });

  for (takeAsked(); !pending.empty(); takeAsked()) {
    const Step step = Pop(pending);
    if (step.isLeaving) {
      _inProgress.Erase(step.object);
    } else if (const ZEMIVexlStream_var stream = step.object;
               stream && _inProgress.Insert(stream)) {
      pending.push_back({stream, true});
      stream->Stream(this);
    }
  }
}

std::string ZEMIVexlExportManager::GetContent() const {
  std::ostringstream content;
  _document->save(content, "  ", pugi::format_default, pugi::encoding_utf8);
  return std::move(content).str();
}

}  // namespace zenthra
