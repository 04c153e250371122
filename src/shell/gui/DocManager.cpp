#include "shell/gui/DocManager.h"

#include "shell/gui/KindDocTemplate.h"
#include "shell/gui/WxText.h"

wxDocTemplate* CTavix2DocManager::FindTemplateForPath(const wxString& path)
{
    const DocKind kind = ChooseTemplate(PathToBytes(path)).m_kind;
    for (wxDocTemplate* candidate : GetTemplatesVector()) {
        auto* t = dynamic_cast<CKindDocTemplate*>(candidate);
        if (t && t->Texts().m_kind == kind)
            return t;
    }
    return nullptr;
}
