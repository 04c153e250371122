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
    const CDocumentKind* kind = Find(ChooseTemplate(path).m_kind);
    return kind ? kind->m_pOpener(app, path) : nullptr;
}
