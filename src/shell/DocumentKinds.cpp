#include "shell/DocumentKinds.h"

#include "shell/Tavix2App.h"

const CDocumentKind* CDocumentKinds::Find(DocKind kind) const
{
    for (const CDocumentKind& k : m_kinds)
        if (k.m_kind == kind)
            return &k;
    return nullptr;
}

std::unique_ptr<CConvertibleDoc> CDocumentKinds::Open(CTavix2App& app, const std::string& path) const
{
    const DocTemplate& t = ChooseTemplate(path);
    const CDocumentKind* kind = Find(t.m_kind);
    if (!kind || !kind->m_pOpener) {
        app.LogErrorIn(path, std::string("this version of Tavix2 cannot read ") + t.m_pszFilterName);
        return nullptr;
    }
    return kind->m_pOpener(app, path);
}
