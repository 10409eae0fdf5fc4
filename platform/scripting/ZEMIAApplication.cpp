/*
 * Gives scripts their way into the running session: its open documents and its setting
 * controllers. The three implementations are extensions of the same ZEMSession component, so the
 * application hands out its collections by querying itself for another interface. Both collections
 * supply their contents through Elements, which builds a new list at each call.
 */
#include "platform/scripting/ZEMIAApplication.h"

#include "platform/documents/ZEMSession.h"
#include "platform/process_interfaces/ZEMIQPFLibTabSettingAtt.h"
#include "platform/process_interfaces/ZEMIQPFTreeTabSettingAtt.h"
#include "platform/process_interfaces/ZEMIQPFVerifTabSettingAtt.h"
#include "platform/runtime/ZEMObject.h"
#include "platform/scripting/ListedCollection.h"

namespace zenthra {

class ZEMIADocumentsImpl : public ListedCollection<ZEMIADocuments, ZEMIADocument> {
  ZEM_COMPONENT(ZEMIADocumentsImpl);

 public:
  HRESULT Add(const BSTR& type, ZEMIADocument*& oDocument) {
    return Obtain(ZEMDocumentServices::New, type, oDocument);
  }

  HRESULT Open(const BSTR& path, ZEMIADocument*& oDocument) {
    return Obtain(ZEMDocumentServices::OpenDocument, path, oDocument);
  }

 private:
  // Add and Open share this path, since both services take a text and fill a handle. The converted
  // text is a temporary that lives only until the service returns, so the service may read its
  // view but must not keep it.
  static HRESULT Obtain(HRESULT (&service)(std::string_view, ZEMDocument_var&), const BSTR& text,
                        ZEMIADocument*& oDocument) {
    oDocument = nullptr;
    ZEMDocument_var document;
    const HRESULT result = service(ZEMUnicodeString(text), document);
    return FAILED(result) ? result : QueryInto(document, &oDocument);
  }

  ObjectList Elements() override {
    const std::vector<ZEMDocument_var>& documents = ZEMSession::GetPtrSession()->Documents();
    return {documents.begin(), documents.end()};
  }
};

ZEM_IMPLEMENT(ZEMIADocumentsImpl, Extension, ZEMBaseUnknown, "ZEMSession");
ZEM_SCRIPT_TIE(ZEMIADocuments, ZEMIADocumentsImpl);

class ZEMIASettingControllersImpl
    : public ListedCollection<ZEMIASettingControllers, ZEMIASettingController> {
  ZEM_COMPONENT(ZEMIASettingControllersImpl);

  ObjectList Elements() override {
    ObjectList controllers;
    for (const char* name : {kLibTabSettings, kTreeTabSettings, kVerifTabSettings}) {
      // A component that cannot be instantiated is left out and the later ones move up: without
      // the one for kTreeTabSettings, the list has two entries and the one for kVerifTabSettings
      // is second.
      const ZEMBaseUnknown_var controller = ZEMInstantiateComponent(name);
      if (controller) controllers.Append(controller);
    }
    return controllers;
  }
};

ZEM_IMPLEMENT(ZEMIASettingControllersImpl, Extension, ZEMBaseUnknown, "ZEMSession");
ZEM_SCRIPT_TIE(ZEMIASettingControllers, ZEMIASettingControllersImpl);

class ZEMIAApplicationImpl : public ZEMBaseObject {
  ZEM_COMPONENT(ZEMIAApplicationImpl);

 public:
  HRESULT get_Name(BSTR& oName) override { return HandOutText("Zenthra", oName); }
  HRESULT get_Documents(ZEMIADocuments*& oDocuments) { return QueryInto(this, &oDocuments); }
  HRESULT get_SettingControllers(ZEMIASettingControllers*& oControllers) {
    return QueryInto(this, &oControllers);
  }
};

ZEM_IMPLEMENT(ZEMIAApplicationImpl, Extension, ZEMBaseUnknown, "ZEMSession");
ZEM_SCRIPT_TIE(ZEMIAApplication, ZEMIAApplicationImpl);

}  // namespace zenthra
