#pragma once
#include "shell/ConvertibleDoc.h"
#include "shell/DocTemplates.h"

#include <array>
#include <memory>
#include <string>

// Which opener reads each document kind. Every format registers its opener once at
// start-up (src/main/DocumentKinds.cpp); the shell looks them up by template.
class CDocumentKinds {
public:
    void Register(DocKind kind, DocOpener opener);
    // Null when no opener is registered for the kind.
    DocOpener Find(DocKind kind) const;

    // Opens the file with the opener of the template its extension chooses. Null when it
    // did not open; a kind without an opener is reported (box and log) here, every
    // other failure by the opener.
    std::unique_ptr<CConvertibleDoc> Open(CTavix2App& app, const std::string& path) const;

private:
    std::array<DocOpener, 7> m_openers{};
};
