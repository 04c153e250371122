#pragma once
#include <array>
#include <string>

// The document kinds Tavix2 opens, one per template; CODAS has two templates.
enum class DocKind { C3d, Vad, Adc, Mac, CodasDat, CodasWdq, Bts };

struct DocTemplate {
    DocKind m_kind;
    int m_nResourceId;            // string, menu and icon resource of the template
    const char* m_pszFilterName;  // "C3d Files (*.c3d)"
    const char* m_pszExtension;   // ".C3D"
    const char* m_pszHelpPage;    // the kind's page of the help book, "c3d.html"
};

// The framework's names shared by every template: document name and file-type name.
inline constexpr const char* kTemplateDocName = "Tavix2";
inline constexpr const char* kTemplateTypeName = "Tavix2 Document";

// The seven templates in registration order, C3D first.
const std::array<DocTemplate, 7>& GetDocTemplates();
const DocTemplate& GetDocTemplate(DocKind kind);

// The template whose extension matches the path's, ignoring case; the C3D template
// when none does.
const DocTemplate& ChooseTemplate(const std::string& path);
