#include "shell/gui/KindDocTemplate.h"

#include "shell/MenuTables.h"

namespace {

std::string ExtensionWithoutDot(const DocTemplate& texts)
{
    return std::string(texts.m_pszExtension).substr(1);
}

}  // namespace

CKindDocTemplate::CKindDocTemplate(wxDocManager& manager, const CDocContext& context, const DocTemplate& texts,
                                   const CWxTemplateFactory& factory)
    : wxDocTemplate(&manager, wxString::FromUTF8(texts.m_pszFilterName),
                    wxString::FromUTF8(PatternsInBothCases({ExtensionWithoutDot(texts)})), "",
                    wxString::FromUTF8(ExtensionWithoutDot(texts)).Lower(), kTemplateDocName, kTemplateTypeName,
                    nullptr, nullptr),
      m_context(context), m_texts(texts), m_factory(factory)
{
}

wxDocument* CKindDocTemplate::DoCreateDocument()
{
    return m_factory.m_pNewDocument(m_context);
}

wxView* CKindDocTemplate::DoCreateView()
{
    return m_factory.m_pNewView(m_context);
}

const DocTemplate& TemplateTextsOf(const wxDocument& doc)
{
    return static_cast<const CKindDocTemplate*>(doc.GetDocumentTemplate())->Texts();
}
