#include "platform/exchange/ZEMIVexlExportManager.h"

#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <utility>

#include "platform/exchange/ZEMIVexlStream.h"
#include "platform/runtime/ScopeExit.h"

namespace zenthra {
namespace {

constexpr int kFormatVersion = 1;

/// A reader gives back what an element holds, even a carriage return or blanks alone, and what an
/// attribute holds, even a line break or a tab, only when they are written as references.
std::string Escaped(std::string_view text, bool isAttribute) {
  const bool isBlank = text.find_first_not_of(" \t\n\r") == std::string_view::npos;
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += isAttribute ? "&quot;" : "\"";
        break;
      case '\r':
        escaped += "&#13;";
        break;
      case '\n':
      case '\t':
      case ' ':
        if (isAttribute || isBlank) {
          escaped += "&#" + std::to_string(static_cast<int>(c)) + ';';
          break;
        }
        [[fallthrough]];
      default:
        escaped += c;
    }
  }
  return escaped;
}

/// Replaces every value by its escaped form, in document order.
void EscapeAll(pugi::xml_node top) {
  for (pugi::xml_node node = top; node;) {
    for (pugi::xml_attribute attribute : node.attributes()) {
      attribute.set_value(Escaped(attribute.value(), true).c_str());
    }
    if (node.type() == pugi::node_pcdata) node.set_value(Escaped(node.value(), false).c_str());
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (node && !node.next_sibling() && node != top) node = node.parent();
    node = node == top ? pugi::xml_node() : node.next_sibling();
  }
}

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
  pugi::xml_document escaped;
  escaped.reset(*_document);
  EscapeAll(escaped.document_element());
  std::ostringstream content;
  escaped.save(content, "  ", pugi::format_default | pugi::format_no_escapes, pugi::encoding_utf8);
  return std::move(content).str();
}

}  // namespace zenthra
