/*
 * Opens a file through the template of a chosen kind: OpenAs parks that template in a member that
 * the overridden lookup hands to the framework while it creates the document.
 */
#include "shell/gui/DocManager.h"

#include "shell/gui/KindDocTemplate.h"

wxDocument* CTavix2DocManager::OpenAs(const CDocumentKind& kind, const wxString& path)
{
    wxDocTemplate* chosen = nullptr;
    for (wxDocTemplate* candidate : GetTemplatesVector()) {
        auto* t = dynamic_cast<CKindDocTemplate*>(candidate);
        // Kinds are compared by address, and the last matching template in the list wins.
        if (t && &t->Kind() == &kind)
            chosen = t;
    }
    if (!chosen)
        return nullptr;
    m_pChosen = chosen;
    wxDocument* doc = CreateDocument(path, wxDOC_SILENT);
    m_pChosen = nullptr;
    return doc;
}

wxDocTemplate* CTavix2DocManager::FindTemplateForPath(const wxString&)
{
    return m_pChosen;
}
