#pragma once
#include "shell/DocTemplates.h"

#include <wx/docview.h>

#include <array>

// The document manager: templates are chosen by the core's rule (extension ignoring
// case, C3D when none matches), and the recent-file list is kept by the application.
class CTavix2DocManager : public wxDocManager {
public:
    CTavix2DocManager() : wxDocManager(0, false) {}

    void RegisterTemplate(DocKind kind, wxDocTemplate* docTemplate);
    // Null when this kind has no document window yet.
    wxDocTemplate* TemplateFor(DocKind kind) const;

    wxDocTemplate* FindTemplateForPath(const wxString& path) override;
    void AddFileToHistory(const wxString&) override {}

private:
    std::array<wxDocTemplate*, 7> m_templates{};
};
