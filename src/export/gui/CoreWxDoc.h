#pragma once
#include "export/DocumentCore.h"
#include "shell/gui/WxConvertibleDoc.h"

#include <memory>

class CFileChooser;
struct CDocContext;

// The wx document of one opened file of any kind: adapts its document core to the
// document manager and answers Save, Save As (with the format's filters), Frames and
// Close. It is never marked modified, so closing never asks.
class CCoreWxDoc : public CWxConvertibleDoc {
public:
    CCoreWxDoc(const CDocContext& context, std::unique_ptr<CDocumentCore> doc);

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

    CFileChooser& m_files;
    std::unique_ptr<CDocumentCore> m_pDoc;
};
