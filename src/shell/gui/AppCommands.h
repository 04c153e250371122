#pragma once
#include "shell/gui/DesktopServices.h"

#include <cstdint>

class CDocWindows;
class CMainFrame;
class CTavix2App;
class wxCommandEvent;
class wxUpdateUIEvent;

// The commands the application answers whatever window is active: File Open, the
// default export format, Defaults, Batch File, Logging, VDO Information, Pellion
// Information, the web page, About, Exit, the recent files, the window and help commands.
class CAppCommands {
public:
    CAppCommands(CTavix2App& app, const CDesktopPorts& ports, CDocWindows& windows, CMainFrame& frame);

private:
    void BindCommands();
    void OnFileOpen(wxCommandEvent&);
    void OnExportTo(wxCommandEvent& event);
    void OnUpdateExportTo(wxUpdateUIEvent& event);
    void OnOptions(wxCommandEvent&);
    void OnVdoInformation(wxCommandEvent&);
    void OnBatchFile(wxCommandEvent&);
    void OnLogging(wxCommandEvent&);
    void OnPellionInformation(wxCommandEvent&);
    void OnWebPage(wxCommandEvent&);
    void OnAppAbout(wxCommandEvent&);
    void OnRecentFile(wxCommandEvent& event);
    void OnSwitchPane(wxCommandEvent& event);
    void OnHelpCommand(wxCommandEvent& event);
    void OnUpdateDocumentCommand(wxUpdateUIEvent& event);

    CTavix2App& m_app;
    CDesktopPorts m_ports;
    CDocWindows& m_windows;
    CMainFrame& m_frame;
    uint8_t m_nFilterIndex;  // File Open's filter, counted from 1; kept for the run
};
