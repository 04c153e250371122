#pragma once
#include "shell/Tavix2App.h"
#include "shell/gui/DesktopServices.h"
#include "shell/gui/WxUi.h"

#include <wx/app.h>

#include <memory>
#include <string>
#include <vector>

class CAppCommands;
class CDocWindows;
class CDocumentKinds;
class CMainFrame;
class CTavix2DocManager;

// The wx application: owns the application object (with the wx Ui), the document
// manager and templates, the main frame and the document windows, and hands each what
// it works with (none of them looks the application up); asks for files and reaches the
// browser, the printer and pop-up menus through the ports it is given.
class CTavix2WxApp : public wxApp {
public:
    CTavix2WxApp(const CDocumentKinds& kinds, const CDesktopPorts& ports, std::vector<std::string> filesToOpen);
    ~CTavix2WxApp() override;

    bool OnInit() override;
    int OnExit() override;
    // A failure that escapes an event handler is reported ("ERROR in Tavix2 : ...", box
    // and log) and the program goes on: the command it ended has failed, nothing else.
    bool OnExceptionInMainLoop() override;
    void OnUnhandledException() override;
    // Saves the settings; runs once, whichever way the program ends.
    void FinishRun();
    bool StartFileFailed() const { return m_bStartFileFailed; }

    CTavix2App& Core() { return m_app; }
    CMainFrame* MainFrame() { return m_pFrame; }
    CDocWindows& Windows() { return *m_windows; }

private:
    void CreateTemplates();

    const CDocumentKinds& m_kinds;
    CDesktopPorts m_ports;
    std::vector<std::string> m_filesToOpen;
    CWxUi m_ui;
    CTavix2App m_app;
    std::unique_ptr<CTavix2DocManager> m_docManager;
    std::unique_ptr<CDocWindows> m_windows;
    std::unique_ptr<CAppCommands> m_commands;
    CMainFrame* m_pFrame = nullptr;
    bool m_bFinished = false;
    bool m_bStartFileFailed = false;
};
