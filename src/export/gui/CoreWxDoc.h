#pragma once
#include "export/DocumentCore.h"
#include "shell/gui/KindDocTemplate.h"
#include "shell/gui/WxConvertibleDoc.h"

#include <memory>

class CTavix2App;

// The wx document of one opened file of any kind: adapts its document core to the
// document manager and answers Save, Save As (with the format's filters), Frames and
// Close. It is never marked modified, so closing never asks.
class CCoreWxDoc : public CWxConvertibleDoc {
public:
    CCoreWxDoc(CTavix2App& app, std::unique_ptr<CDocumentCore> doc);

    bool OnOpenDocument(const wxString& filename) override;
    bool OnCloseDocument() override;
    bool IsModified() const override { return false; }

    CConvertibleDoc& Convertible() override { return *m_pDoc; }
    CDocumentCore& Core() { return *m_pDoc; }

private:
    void OnFileSave(wxCommandEvent&);
    void OnFileSaveAs(wxCommandEvent&);
    void OnExportFrames(wxCommandEvent&);
    void OnFileClose(wxCommandEvent&);

    std::unique_ptr<CDocumentCore> m_pDoc;
};

// The check-box tree view every kind but C3D shows.
wxView* NewDocTreeView();

// The wx template of a kind whose document is Doc and whose view is the tree view:
// what the kind's row in the table of document kinds names.
template <class Doc>
inline const CWxTemplateFactory kCoreWxTemplate{
    [](CTavix2App& app) -> wxDocument* { return new CCoreWxDoc(app, std::make_unique<Doc>(app)); },
    &NewDocTreeView,
};
