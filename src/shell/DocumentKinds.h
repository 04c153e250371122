#pragma once
#include "shell/ConvertibleDoc.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The desktop's part of a kind (its wx document and view); defined by the desktop
// code, only carried here.
struct CWxTemplateFactory;

// The document commands a kind's Export menu has besides those of every kind.
struct CKindCommands {
    bool m_bVdoInfo = false;      // "VDO Information..."
    bool m_bPellionInfo = false;  // "Pellion Information..."
};

// One document kind: every list of kinds (the menus, the File Open filter, the choice
// by extension, the desktop's templates) is built from these rows.
struct CDocumentKind {
    const char* m_pszFilterName = "";  // the template's name: "C3d Files (*.c3d)"
    const char* m_pszExtension = "";   // ".C3D": chooses the kind, ignoring case
    const char* m_pszHelpPage = "";    // the kind's page of the help book, "c3d.html"
    // The File Open entry that lists the extension (null: the filter name); rows naming
    // the same entry share it.
    const char* m_pszOpenFilterName = nullptr;
    CKindCommands m_commands{};
    bool m_bFallback = false;  // also the kind of a name whose extension no row has
    DocOpener m_pOpener = nullptr;
    // The desktop's template; null where there is no desktop.
    const CWxTemplateFactory* m_pWxTemplate = nullptr;
};

// The kind's extension without its dot: "C3D".
std::string ExtensionWithoutDot(const CDocumentKind& kind);

// One table of document kinds, in the order the File Open filter's "All Supported
// Files" lists them. The program's is src/main/DocumentKinds.cpp; a test may make its
// own.
class CDocumentKinds {
public:
    CDocumentKinds(std::initializer_list<CDocumentKind> kinds) : m_kinds(kinds) {}
    explicit CDocumentKinds(std::vector<CDocumentKind> kinds) : m_kinds(std::move(kinds)) {}

    const std::vector<CDocumentKind>& All() const { return m_kinds; }

    // The kind whose extension is the path's, ignoring case; else the fallback kind (the
    // first row when none is marked).
    const CDocumentKind& Choose(const std::string& path) const;

    // Opens the file with the opener of the kind its extension chooses. Null when it did
    // not open (the opener has reported why).
    std::unique_ptr<CConvertibleDoc> Open(CTavix2App& app, const std::string& path) const;

private:
    std::vector<CDocumentKind> m_kinds;
};
