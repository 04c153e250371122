#include "shell/gui/DocManager.h"

#include "shell/gui/WxText.h"

void CTavix2DocManager::RegisterTemplate(DocKind kind, wxDocTemplate* docTemplate)
{
    m_templates[static_cast<std::size_t>(kind)] = docTemplate;
}

wxDocTemplate* CTavix2DocManager::TemplateFor(DocKind kind) const
{
    return m_templates[static_cast<std::size_t>(kind)];
}

wxDocTemplate* CTavix2DocManager::FindTemplateForPath(const wxString& path)
{
    return TemplateFor(ChooseTemplate(PathToBytes(path)).m_kind);
}
