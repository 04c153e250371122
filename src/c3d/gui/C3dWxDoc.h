#pragma once
#include "c3d/C3dDoc.h"
#include "shell/gui/KindDocTemplate.h"
#include "shell/gui/WxConvertibleDoc.h"

class CTavix2App;

// The wx document of one C3D file: adapts CC3dDoc to the document manager and answers
// Save, Save As, Frames, VDO Information and Close. It is never marked modified, so
// closing never asks.
class CC3dWxDoc : public CWxConvertibleDoc {
public:
    explicit CC3dWxDoc(CTavix2App& app);

    bool OnOpenDocument(const wxString& filename) override;
    bool OnCloseDocument() override;
    bool IsModified() const override { return false; }

    CConvertibleDoc& Convertible() override { return m_doc; }
    CC3dDoc& Doc() { return m_doc; }

private:
    void OnFileSave(wxCommandEvent&);
    void OnFileSaveAs(wxCommandEvent&);
    void OnExportFrames(wxCommandEvent&);
    void OnVdoInformation(wxCommandEvent&);
    void OnFileClose(wxCommandEvent&);

    CC3dDoc m_doc;
};

// The C3D document and its tree view, for the C3D template.
extern const CWxTemplateFactory kC3dWxTemplate;
