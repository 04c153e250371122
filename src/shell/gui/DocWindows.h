#pragma once
#include "shell/BatchDocHost.h"

#include <string>

class CDocumentKinds;
class CMainFrame;
class CTavix2App;
class CWxConvertibleDoc;
class CTavix2DocManager;

// The documents in their windows of the main window: File Open, the recent files,
// dropped files, the command line and the batch run's rows open files here.
class CDocWindows : public CBatchDocHost {
public:
    CDocWindows(const CDocumentKinds& kinds, CTavix2App& app, CTavix2DocManager& manager, CMainFrame& frame);

    // The kinds the windows open: File Open's filter is made of them.
    const CDocumentKinds& Kinds() const { return m_kinds; }

    // Opens the file in a document window, or activates the window that shows it
    // already. Null when it did not open: then nothing is left behind and the recent
    // files stay as they were.
    CWxConvertibleDoc* OpenFile(const std::string& path);

    // The document already open for path, else the file opened in a new window as File
    // Open does; null when it did not open (reported by its open step).
    CConvertibleDoc* OpenDocument(const std::string& path) override;
    // Closes the window of the wx document wrapping doc; nothing when there is none.
    void CloseDocument(CConvertibleDoc& doc) override;

private:
    void NoteRecentFile(const std::string& path);

    const CDocumentKinds& m_kinds;
    CTavix2App& m_app;
    CTavix2DocManager& m_manager;
    CMainFrame& m_frame;
};
