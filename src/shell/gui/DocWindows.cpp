#include "shell/gui/DocWindows.h"

#include "shell/gui/Tavix2WxApp.h"
#include "shell/gui/WxConvertibleDoc.h"

CConvertibleDoc* OpenDocumentWindow(const std::string& path)
{
    CWxConvertibleDoc* doc = GetTavixApp().OpenFile(path);
    return doc ? &doc->Convertible() : nullptr;
}

void CloseDocumentWindow(CConvertibleDoc& doc)
{
    wxDocManager& manager = GetTavixApp().DocManager();
    for (wxDocument* d : manager.GetDocumentsVector()) {
        auto* wrapped = dynamic_cast<CWxConvertibleDoc*>(d);
        if (wrapped && &wrapped->Convertible() == &doc) {
            manager.CloseDocument(d, true);
            return;
        }
    }
}
