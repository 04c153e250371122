#pragma once
#include "shell/DocTemplates.h"
#include "shell/gui/DocContext.h"

#include <wx/docview.h>

// The desktop's part of a document kind: how its wx document and view are made.
struct CWxTemplateFactory {
    wxDocument* (*m_pNewDocument)(const CDocContext& context);
    wxView* (*m_pNewView)(const CDocContext& context);
};

// The wx template of one document kind, named by the kind's template texts; the
// document manager owns it once created.
class CKindDocTemplate : public wxDocTemplate {
public:
    CKindDocTemplate(wxDocManager& manager, const CDocContext& context, const DocTemplate& texts,
                     const CWxTemplateFactory& factory);

    const DocTemplate& Texts() const { return m_texts; }

    wxDocument* DoCreateDocument() override;
    wxView* DoCreateView() override;

private:
    CDocContext m_context;
    const DocTemplate& m_texts;
    const CWxTemplateFactory& m_factory;
};

// The template texts of the document's kind (its menu resource, its filter name).
const DocTemplate& TemplateTextsOf(const wxDocument& doc);
