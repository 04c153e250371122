/*
 * Holds the documents of a batch run, each opened once: a path naming an open document, literally
 * or as the same file, gives that document back.
 */
#include "shell/BatchDocHost.h"

#include "base/FileQueries.h"
#include "shell/ConversionRunner.h"

#include <algorithm>

CConvertibleDoc* CKindsDocHost::OpenDocument(const std::string& path)
{
    for (const OpenDoc& open : m_docs) {
        if (open.m_strPath == path || IsSameFile(open.m_strPath, path))
            return open.m_doc.get();
    }
    std::unique_ptr<CConvertibleDoc> doc = OpenConvertibleDoc(m_app, m_kinds, path);
    if (!doc)
        return nullptr;
    m_docs.push_back({path, std::move(doc)});
    return m_docs.back().m_doc.get();
}

void CKindsDocHost::CloseDocument(CConvertibleDoc& doc)
{
    // Erasing the entry destroys the document, so the reference must not be used afterwards; a
    // document not held here is left alone.
    std::erase_if(m_docs, [&doc](const OpenDoc& open) { return open.m_doc.get() == &doc; });
}
