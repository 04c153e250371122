#pragma once
#include <wx/docview.h>

// The document manager: templates are chosen by the core's rule (extension ignoring
// case, C3D when none matches), and the recent-file list is kept by the application.
class CTavix2DocManager : public wxDocManager {
public:
    CTavix2DocManager() : wxDocManager(0, false) {}

    wxDocTemplate* FindTemplateForPath(const wxString& path) override;
    void AddFileToHistory(const wxString&) override {}
};
