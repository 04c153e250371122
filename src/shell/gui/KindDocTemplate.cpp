#include "shell/gui/KindDocTemplate.h"

#include "shell/MenuTables.h"

CKindDocTemplate::CKindDocTemplate(wxDocManager& manager, const CDocContext& context, const CDocumentKind& kind)
    : wxDocTemplate(&manager, wxString::FromUTF8(kind.m_pszFilterName),
                    wxString::FromUTF8(PatternsInBothCases({ExtensionWithoutDot(kind)})), "",
                    wxString::FromUTF8(ExtensionWithoutDot(kind)).Lower(), kTemplateDocName, kTemplateTypeName,
                    nullptr, nullptr),
      m_context(context), m_kind(kind)
{
}

wxDocument* CKindDocTemplate::DoCreateDocument()
{
    return m_kind.m_pWxTemplate->m_pNewDocument(m_context);
}

wxView* CKindDocTemplate::DoCreateView()
{
    return m_kind.m_pWxTemplate->m_pNewView(m_context);
}

const CDocumentKind& KindOf(const wxDocument& doc)
{
    return static_cast<const CKindDocTemplate*>(doc.GetDocumentTemplate())->Kind();
}
