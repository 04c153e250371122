#pragma once
#include "shell/DocTemplates.h"

#include <wx/docview.h>

class CTavix2App;

// The desktop's part of a document kind: how its wx document and view are made.
struct CWxTemplateFactory {
    wxDocument* (*m_pNewDocument)(CTavix2App& app);
    wxView* (*m_pNewView)();
};

// The wx template of one document kind, named by the kind's template texts; the
// document manager owns it once created.
class CKindDocTemplate : public wxDocTemplate {
public:
    CKindDocTemplate(wxDocManager& manager, CTavix2App& app, const DocTemplate& texts,
                     const CWxTemplateFactory& factory);

    const DocTemplate& Texts() const { return m_texts; }

    wxDocument* DoCreateDocument() override;
    wxView* DoCreateView() override;

private:
    CTavix2App& m_app;
    const DocTemplate& m_texts;
    const CWxTemplateFactory& m_factory;
};

// The template texts of the document's kind (its menu resource, its filter name).
const DocTemplate& TemplateTextsOf(const wxDocument& doc);
