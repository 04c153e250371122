#pragma once
#include <wx/docview.h>

struct CDocumentKind;

// The document manager: the caller chooses the kind (by the table of kinds), and the
// recent-file list is kept by the application.
class CTavix2DocManager : public wxDocManager {
public:
    CTavix2DocManager() : wxDocManager(0, false) {}

    // Opens path with the template of the kind; null when it did not open or the kind
    // has no template here.
    wxDocument* OpenAs(const CDocumentKind& kind, const wxString& path);

    // The template OpenAs chose, so the kind is worked out once; null outside OpenAs.
    wxDocTemplate* FindTemplateForPath(const wxString& path) override;
    void AddFileToHistory(const wxString&) override {}

private:
    wxDocTemplate* m_pChosen = nullptr;
};
