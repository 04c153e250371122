/*
 * Chooses a document kind from a path's extension and opens the file with that kind's opener.
 */
#include "shell/DocumentKinds.h"

#include "base/CommaList.h"
#include "base/PathFunctions.h"

#include <algorithm>

std::string ExtensionWithoutDot(const CDocumentKind& kind)
{
    return std::string(kind.m_pszExtension).substr(1);
}

const CDocumentKind& CDocumentKinds::Choose(const std::string& path) const
{
    const std::string ext = GetExtFromPath(path);
    for (const CDocumentKind& kind : m_kinds)
        if (EqualsNoCase(ext, kind.m_pszExtension))
            return kind;
    // When several rows are marked as fallback, the first marked row in table order wins.
    const auto fallback = std::find_if(m_kinds.begin(), m_kinds.end(), [](const CDocumentKind& k) { return k.m_bFallback; });
    return fallback != m_kinds.end() ? *fallback : m_kinds.front();
}

std::unique_ptr<CConvertibleDoc> CDocumentKinds::Open(CTavix2App& app, const std::string& path) const
{
    // The kind is chosen again on every call, so the same path always reaches the same opener.
    return Choose(path).m_pOpener(app, path);
}
