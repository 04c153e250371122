#pragma once
#include "shell/ConvertibleDoc.h"

#include <memory>
#include <string>
#include <vector>

class CDocumentKinds;

// Where the batch run gets its documents from and gives them back. The desktop keeps
// them in windows; a headless run keeps them itself.
class CBatchDocHost {
public:
    virtual ~CBatchDocHost() = default;
    // The document already open for path, else a newly opened one; null when it did
    // not open (its open step has reported why).
    virtual CConvertibleDoc* OpenDocument(const std::string& path) = 0;
    // Closes a document OpenDocument gave; documents never passed here stay open.
    virtual void CloseDocument(CConvertibleDoc& doc) = 0;
};

// Opens documents with the kind their extension chooses and holds them until they
// are closed or the host goes away.
class CKindsDocHost : public CBatchDocHost {
public:
    CKindsDocHost(CTavix2App& app, const CDocumentKinds& kinds) : m_app(app), m_kinds(kinds) {}

    CConvertibleDoc* OpenDocument(const std::string& path) override;
    void CloseDocument(CConvertibleDoc& doc) override;

    std::size_t GetOpenCount() const { return m_docs.size(); }

private:
    struct OpenDoc {
        std::string m_strPath;
        std::unique_ptr<CConvertibleDoc> m_doc;
    };

    CTavix2App& m_app;
    const CDocumentKinds& m_kinds;
    std::vector<OpenDoc> m_docs;
};
