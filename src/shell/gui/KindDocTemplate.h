#pragma once
#include "shell/DocumentKinds.h"

#include <wx/docview.h>

class CTavix2App;

// The desktop's part of a document kind: how its wx document and view are made.
struct CWxTemplateFactory {
    wxDocument* (*m_pNewDocument)(CTavix2App& app);
    wxView* (*m_pNewView)();
};

// The wx template of one document kind, made from the kind's row (which must name its
// factory); the document manager owns it once created.
class CKindDocTemplate : public wxDocTemplate {
public:
    CKindDocTemplate(wxDocManager& manager, CTavix2App& app, const CDocumentKind& kind);

    const CDocumentKind& Kind() const { return m_kind; }

    wxDocument* DoCreateDocument() override;
    wxView* DoCreateView() override;

private:
    CTavix2App& m_app;
    const CDocumentKind& m_kind;
};

// The kind of the document (its menu, its filter name, its help page).
const CDocumentKind& KindOf(const wxDocument& doc);
