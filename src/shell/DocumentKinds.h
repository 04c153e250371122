#pragma once
#include "shell/ConvertibleDoc.h"
#include "shell/DocTemplates.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The desktop's part of a kind (its wx document and view); defined by the desktop
// code, only carried here.
struct CWxTemplateFactory;

// One document kind: the opener that reads its files and, in the desktop build, the
// factory of its wx template (null where there is no desktop).
struct CDocumentKind {
    DocKind m_kind;
    DocOpener m_pOpener = nullptr;
    const CWxTemplateFactory* m_pWxTemplate = nullptr;
};

// The one registry of document kinds, filled once from the program's table
// (src/main/DocumentKinds.cpp); conversion, the batch run and the desktop look kinds
// up here by template.
class CDocumentKinds {
public:
    CDocumentKinds(std::initializer_list<CDocumentKind> kinds) : m_kinds(kinds) {}

    // Null when the table has no row for the kind.
    const CDocumentKind* Find(DocKind kind) const;
    const std::vector<CDocumentKind>& All() const { return m_kinds; }

    // Opens the file with the opener of the template its extension chooses. Null when it
    // did not open (the opener has reported why) or the table has no row for that
    // template; the program's table has one for every template.
    std::unique_ptr<CConvertibleDoc> Open(CTavix2App& app, const std::string& path) const;

private:
    std::vector<CDocumentKind> m_kinds;
};
