#pragma once
#include "shell/DocumentKinds.h"
#include "shell/gui/DocContext.h"

#include <wx/docview.h>

// The desktop's part of a document kind: how its wx document and view are made.
struct CWxTemplateFactory {
    wxDocument* (*m_pNewDocument)(const CDocContext& context);
    wxView* (*m_pNewView)(const CDocContext& context);
};

// The wx template of one document kind, made from the kind's row (which must name its
// factory); the document manager owns it once created.
class CKindDocTemplate : public wxDocTemplate {
public:
    CKindDocTemplate(wxDocManager& manager, const CDocContext& context, const CDocumentKind& kind);

    const CDocumentKind& Kind() const { return m_kind; }

    wxDocument* DoCreateDocument() override;
    wxView* DoCreateView() override;

private:
    CDocContext m_context;
    const CDocumentKind& m_kind;
};

// The kind of the document (its menu, its filter name, its help page).
const CDocumentKind& KindOf(const wxDocument& doc);
