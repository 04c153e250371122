#include "shell/gui/Tavix2WxApp.h"

#include "shell/DocumentKinds.h"
#include "shell/MenuTables.h"
#include "shell/PlacementCodec.h"
#include "shell/RecentMenu.h"
#include "shell/StartUp.h"
#include "shell/gui/AppCommands.h"
#include "shell/gui/ChildFrame.h"
#include "shell/gui/DocManager.h"
#include "shell/gui/Help.h"
#include "shell/gui/KindDocTemplate.h"
#include "shell/gui/MainFrame.h"
#include "shell/gui/WxConvertibleDoc.h"
#include "shell/gui/WxText.h"

#include <wx/filename.h>
#include <wx/image.h>

CTavix2WxApp::CTavix2WxApp(const CDocumentKinds& kinds, const CDesktopPorts& ports,
                           std::vector<std::string> filesToOpen)
    : m_kinds(kinds), m_ports(ports), m_filesToOpen(std::move(filesToOpen)), m_app(m_ui)
{
}

// The document manager goes last, after every window that refers to it.
CTavix2WxApp::~CTavix2WxApp() = default;

CTavix2WxApp& GetTavixApp()
{
    return *static_cast<CTavix2WxApp*>(wxApp::GetInstance());
}

wxDocManager& CTavix2WxApp::DocManager()
{
    return *m_docManager;
}

bool CTavix2WxApp::OnInit()
{
    SetAppName("Tavix2");
    wxInitAllImageHandlers();
    StartUp(m_app);
    CChildFrame::LoadShowCmd();
    m_docManager = std::make_unique<CTavix2DocManager>();
    // Each template associates itself with the manager, which deletes it.
    for (const CDocumentKind& kind : m_kinds.All())
        if (kind.m_pWxTemplate)
            new CKindDocTemplate(*m_docManager, m_app, kind);

    m_pFrame = new CMainFrame(m_docManager.get());
    SetTopWindow(m_pFrame);
    m_ui.AttachFrame(m_pFrame, &m_pFrame->Gauge());
    m_commands = std::make_unique<CAppCommands>(*this, *m_pFrame);
    m_pFrame->RefreshRecentMenus();

    // Files named at start that do not open end the program, unless another one opened.
    bool opened = m_filesToOpen.empty();
    for (const std::string& file : m_filesToOpen)
        opened = OpenFile(file) || opened;
    if (!opened) {
        m_bStartFileFailed = true;
        m_pFrame->Destroy();
        return false;
    }
    m_pFrame->ShowWithPlacement(kSwShowNormal);
    m_pFrame->SetTitle("Kestrova Tavix2");
    return true;
}

int CTavix2WxApp::OnExit()
{
    FinishRun();
    return wxApp::OnExit();
}

void CTavix2WxApp::FinishRun()
{
    if (m_bFinished)
        return;
    m_bFinished = true;
    ShutDownHelp();
    m_app.SaveSettings();
}

CWxConvertibleDoc* CTavix2WxApp::OpenFile(const std::string& path)
{
    wxFileName name(PathFromBytes(path));
    name.MakeAbsolute();
    const std::string fullPath = PathToBytes(name.GetFullPath());
    const CDocumentKind& kind = m_kinds.Choose(fullPath);
    if (!kind.m_pOpener) {
        m_kinds.Open(m_app, fullPath);  // reports that this kind cannot be read
        return nullptr;
    }
    if (!kind.m_pWxTemplate) {
        m_app.LogErrorIn(fullPath, std::string("this version of Tavix2 cannot show ") + kind.m_pszFilterName);
        return nullptr;
    }
    wxDocument* doc = m_docManager->OpenAs(kind, PathFromBytes(fullPath));
    if (!doc)
        return nullptr;
    NoteRecentFile(fullPath);
    return dynamic_cast<CWxConvertibleDoc*>(doc);
}

void CTavix2WxApp::NoteRecentFile(const std::string& path)
{
    // Reread first: another running instance may have added files since we started.
    m_app.LoadRecentFiles();
    AddRecentFile(m_app.m_recentFiles, path, kRecentFileSlots);
    m_app.SaveRecentFiles();
    m_pFrame->RefreshRecentMenus();
}
