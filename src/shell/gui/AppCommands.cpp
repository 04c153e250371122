/*
 * Answers the menu and accelerator commands that do not depend on the active document, by binding
 * handlers on the main frame. The constructor binds every handler and installs the frame's
 * accelerator table, so the object must outlive the frame's event handling. The handlers read and
 * change settings held in the application object (export format, logging, recent files) or pass
 * work on to the document windows and dialogs. The one state kept here is the File Open filter
 * index, remembered from one Open to the next.
 */
#include "shell/gui/AppCommands.h"

#include "base/PathFunctions.h"
#include "platform/SettingsStore.h"
#include "shell/MenuTables.h"
#include "shell/Tavix2App.h"
#include "shell/gui/AboutDlg.h"
#include "shell/gui/BatchDlg.h"
#include "shell/gui/DocWindows.h"
#include "shell/gui/FileChooser.h"
#include "shell/gui/Help.h"
#include "shell/gui/KindDocTemplate.h"
#include "shell/gui/LoggingDlg.h"
#include "shell/gui/MenuBars.h"
#include "shell/gui/MainFrame.h"
#include "shell/gui/OptionsSheet.h"
#include "shell/gui/PellionInfoDlg.h"
#include "shell/gui/VdoInfoSheet.h"
#include "shell/gui/WxText.h"

#include <wx/accel.h>

namespace {

// A one-character key gives its own character code. A longer key is taken as a function key, from
// its second character: "F5" gives WXK_F1 + ('5' - '1'), that is WXK_F1 + 4.
int KeyCode(const std::string& key)
{
    if (key.size() == 1)
        return key[0];
    return WXK_F1 + (key[1] - '1');
}

}  // namespace

CAppCommands::CAppCommands(CTavix2App& app, const CDesktopPorts& ports, CDocWindows& windows, CMainFrame& frame)
    : m_app(app), m_ports(ports), m_windows(windows), m_frame(frame), m_nFilterIndex(InitialOpenFilterIndex(windows.Kinds()))
{
    BindCommands();
    // Builds one accelerator entry per definition, combining the Ctrl and Shift flags into wx
    // modifiers and mapping the command to its wx id.
    std::vector<wxAcceleratorEntry> entries;
    for (const CAcceleratorDef& a : Accelerators())
        entries.emplace_back((a.m_bCtrl ? wxACCEL_CTRL : 0) | (a.m_bShift ? wxACCEL_SHIFT : 0), KeyCode(a.m_strKey),
                             WxId(a.m_nId));
    m_frame.SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

// Range binds cover every id from the first to the last given. This means the command ids in each
// range must stay consecutive.
void CAppCommands::BindCommands()
{
    CMainFrame& f = m_frame;
    f.Bind(wxEVT_MENU, &CAppCommands::OnFileOpen, this, WxId(cmd::kFileOpen));
    f.Bind(wxEVT_MENU, &CAppCommands::OnExportTo, this, WxId(cmd::kExportDst), WxId(cmd::kExportText));
    f.Bind(wxEVT_UPDATE_UI, &CAppCommands::OnUpdateExportTo, this, WxId(cmd::kExportDst), WxId(cmd::kExportText));
    f.Bind(wxEVT_MENU, &CAppCommands::OnOptions, this, WxId(cmd::kAppDefaults));
    f.Bind(wxEVT_MENU, &CAppCommands::OnVdoInformation, this, WxId(cmd::kAppVdoInfo));
    f.Bind(wxEVT_MENU, &CAppCommands::OnBatchFile, this, WxId(cmd::kBatchFile));
    f.Bind(wxEVT_MENU, &CAppCommands::OnLogging, this, WxId(cmd::kLogging));
    f.Bind(wxEVT_MENU, &CAppCommands::OnPellionInformation, this, WxId(cmd::kPellionInfo));
    f.Bind(wxEVT_MENU, &CAppCommands::OnWebPage, this, WxId(cmd::kWebPage));
    f.Bind(wxEVT_MENU, &CAppCommands::OnAppAbout, this, WxId(cmd::kAppAbout));
    f.Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_frame.Close(); }, WxId(cmd::kAppExit));
    // One handler serves every recent-file slot; it recovers the slot from the distance to the
    // first slot's id.
    f.Bind(wxEVT_MENU, &CAppCommands::OnRecentFile, this, WxId(cmd::kRecentFile), WxId(cmd::kRecentFile) + kRecentFileSlots - 1);
    // GTK shows the document windows as tabs: there is nothing to cascade, tile or arrange.
    f.Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(false); }, WxId(cmd::kWindowArrange), WxId(cmd::kWindowTile));
    f.Bind(wxEVT_MENU, &CAppCommands::OnSwitchPane, this, WxId(cmd::kNextPane), WxId(cmd::kPrevPane));
    f.Bind(wxEVT_MENU, &CAppCommands::OnHelpCommand, this, WxId(cmd::kHelpTopics), WxId(cmd::kDefaultHelp));
    // Reached only when no document takes them: nothing to save, close or print.
    for (int id : {WxId(cmd::kFileSave), WxId(cmd::kFileSaveAs), WxId(cmd::kFileClose), WxId(cmd::kExportFrames), WxId(cmd::kFilePrint)})
        f.Bind(wxEVT_UPDATE_UI, &CAppCommands::OnUpdateDocumentCommand, this, id);
}

void CAppCommands::OnFileOpen(wxCommandEvent&)
{
    CFileRequest request;
    request.m_strTitle = "Open";
    request.m_strDir = CSettingsStore::OpenUser().GetString("Settings", "StartDir");
    request.m_strFilter = OpenDialogFilter(m_windows.Kinds());
    request.m_nFilterIndex = m_nFilterIndex;
    CFileChoice choice;
    if (!m_ports.m_files.ChooseFile(&m_frame, request, choice))
        return;
    // Keeps the filter the user last picked, so the next Open starts with it.
    m_nFilterIndex = static_cast<uint8_t>(choice.m_nFilterIndex);
    const std::string& path = choice.m_strPath;
    m_windows.OpenFile(path);
    CSettingsStore store = CSettingsStore::OpenUser();
    // Remembers the chosen file's drive and directory as the next start folder. This is written
    // after OpenFile, whatever the open's outcome.
    store.WriteString("Settings", "StartDir", GetDriveFromPath(path) + GetDirFromPath(path));
    store.Save();
}

void CAppCommands::OnExportTo(wxCommandEvent& event)
{
    // 0 selects DST; any other id in the range selects text.
    m_app.m_nExportTo = event.GetId() == WxId(cmd::kExportDst) ? 0 : 1;
}

void CAppCommands::OnUpdateExportTo(wxUpdateUIEvent& event)
{
    event.Enable(true);
    // Works as a radio pair. The DST item is checked only when m_nExportTo is 0, and the text item
    // only when it is not.
    event.Check((event.GetId() == WxId(cmd::kExportDst)) == (m_app.m_nExportTo == 0));
}

void CAppCommands::OnOptions(wxCommandEvent&)
{
    EditOptions(&m_frame, m_app);
}

void CAppCommands::OnVdoInformation(wxCommandEvent&)
{
    EditVdoInformation(&m_frame, m_app);
}

void CAppCommands::OnBatchFile(wxCommandEvent&)
{
    RunBatchDialog(&m_frame, m_app, m_ports.m_files, m_windows);
}

void CAppCommands::OnLogging(wxCommandEvent&)
{
    CLoggingDlg dlg(&m_frame);
    dlg.m_bEnableLogging = m_app.m_bLog != 0;
    dlg.m_strLogFileName = m_app.m_strLogFile;
    dlg.m_bLogErrorsOnly = m_app.m_bLogErrorOnly != 0;
    // Cancel leaves the application's logging settings unchanged; they are copied back, as 0 or 1,
    // only on OK.
    if (dlg.ShowModal() != wxID_OK)
        return;
    m_app.m_bLog = dlg.m_bEnableLogging ? 1 : 0;
    m_app.m_strLogFile = dlg.m_strLogFileName;
    m_app.m_bLogErrorOnly = dlg.m_bLogErrorsOnly ? 1 : 0;
}

void CAppCommands::OnPellionInformation(wxCommandEvent&)
{
    CPellionInfoDlg dlg(&m_frame, m_app.m_mapPellion);
    dlg.ShowModal();
}

void CAppCommands::OnWebPage(wxCommandEvent&)
{
    m_ports.m_services.OpenWebPage(kWebPageAddress);
}

void CAppCommands::OnAppAbout(wxCommandEvent&)
{
    CAboutDlg dlg(&m_frame);
    dlg.ShowModal();
}

void CAppCommands::OnRecentFile(wxCommandEvent& event)
{
    // Ids past the stored list, when fewer files are known than slots exist, are ignored by the
    // bounds check below.
    const std::size_t index = static_cast<std::size_t>(event.GetId() - WxId(cmd::kRecentFile));
    const std::vector<std::string> files = m_app.m_recentFiles;
    if (index < files.size())
        m_windows.OpenFile(files[index]);
}

void CAppCommands::OnSwitchPane(wxCommandEvent& event)
{
    if (event.GetId() == WxId(cmd::kNextPane))
        m_frame.ActivateNext();
    else
        m_frame.ActivatePrevious();
}

void CAppCommands::OnHelpCommand(wxCommandEvent& event)
{
    // F1 and the Help button ask about what is in front: the page of the document's kind,
    // or the contents when no document window is open.
    const bool aboutWindow = event.GetId() == WxId(cmd::kHelp) || event.GetId() == WxId(cmd::kContextHelp);
    // Only these two commands look at the current document; the other help commands always pass an
    // empty page name.
    const wxDocument* doc = aboutWindow ? m_frame.GetDocumentManager()->GetCurrentDocument() : nullptr;
    ShowHelpPage(doc ? KindOf(*doc).m_pszHelpPage : "");
}

void CAppCommands::OnUpdateDocumentCommand(wxUpdateUIEvent& event)
{
    // Enabled only while the document manager has a current document.
    event.Enable(m_frame.GetDocumentManager()->GetCurrentDocument() != nullptr);
}
