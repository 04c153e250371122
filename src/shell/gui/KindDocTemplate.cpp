/*
 * Adapts each row of the document-kind table to a wx template. The filter name and extension come
 * from the row, and making a document or view is delegated to the row's factory, which gets the
 * shared context.
 */
#include "shell/gui/KindDocTemplate.h"

#include "shell/MenuTables.h"

namespace {

// The framework's names shared by every template: document name and file-type name.
constexpr const char* kTemplateDocName = "Tavix2";
constexpr const char* kTemplateTypeName = "Tavix2 Document";

}  // namespace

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
    // Precondition: the document's template is a CKindDocTemplate, which the static cast does not
    // check.
    return static_cast<const CKindDocTemplate*>(doc.GetDocumentTemplate())->Kind();
}
