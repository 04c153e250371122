#include "shell/DocumentKinds.h"

#include "shell/Tavix2App.h"

void CDocumentKinds::Register(DocKind kind, DocOpener opener)
{
    m_openers[static_cast<std::size_t>(kind)] = opener;
}

DocOpener CDocumentKinds::Find(DocKind kind) const
{
    return m_openers[static_cast<std::size_t>(kind)];
}

std::unique_ptr<CConvertibleDoc> CDocumentKinds::Open(CTavix2App& app, const std::string& path) const
{
    const DocTemplate& t = ChooseTemplate(path);
    const DocOpener opener = Find(t.m_kind);
    if (!opener) {
        app.LogMessage("ERROR in " + path + " : this version of Tavix2 cannot read " +
                           t.m_pszFilterName,
                       true, true);
        return nullptr;
    }
    return opener(app, path);
}
