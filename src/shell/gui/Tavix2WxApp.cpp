#include "shell/gui/Tavix2WxApp.h"

#include "shell/DocumentKinds.h"
#include "shell/EscapedError.h"
#include "shell/PlacementCodec.h"
#include "shell/StartUp.h"
#include "shell/gui/AppCommands.h"
#include "shell/gui/ChildFrame.h"
#include "shell/gui/DocManager.h"
#include "shell/gui/DocWindows.h"
#include "shell/gui/Help.h"
#include "shell/gui/KindDocTemplate.h"
#include "shell/gui/MainFrame.h"

#include <wx/image.h>

CTavix2WxApp::CTavix2WxApp(const CDocumentKinds& kinds, const CDesktopPorts& ports,
                           std::vector<std::string> filesToOpen)
    : m_kinds(kinds), m_ports(ports), m_filesToOpen(std::move(filesToOpen)), m_app(m_ui)
{
}

// The document manager goes last, after every window that refers to it.
CTavix2WxApp::~CTavix2WxApp() = default;

bool CTavix2WxApp::OnInit()
{
    SetAppName("Tavix2");
    wxInitAllImageHandlers();
    StartUp(m_app);
    CChildFrame::LoadShowCmd();
    m_docManager = std::make_unique<CTavix2DocManager>();
    m_pFrame = new CMainFrame(m_docManager.get(), m_app, m_ports.m_services,
                              [this](const std::string& path) { m_windows->OpenFile(path); });
    SetTopWindow(m_pFrame);
    m_ui.AttachFrame(m_pFrame, &m_pFrame->Gauge());
    m_windows = std::make_unique<CDocWindows>(m_kinds, m_app, *m_docManager, *m_pFrame);
    CreateTemplates();
    m_commands = std::make_unique<CAppCommands>(m_app, m_ports, *m_windows, *m_pFrame);
    m_pFrame->RefreshRecentMenus();

    // Files named at start that do not open end the program, unless another one opened.
    bool opened = m_filesToOpen.empty();
    for (const std::string& file : m_filesToOpen)
        opened = m_windows->OpenFile(file) || opened;
    if (!opened) {
        m_bStartFileFailed = true;
        m_pFrame->Destroy();
        return false;
    }
    m_pFrame->ShowWithPlacement(kSwShowNormal);
    m_pFrame->SetTitle("Kestrova Tavix2");
    return true;
}

// The documents and views of every kind are handed the application object, the ports
// and the main window, which makes their windows.
void CTavix2WxApp::CreateTemplates()
{
    const CDocContext context{m_app, m_ports, *m_pFrame};
    // Each template associates itself with the manager, which deletes it.
    for (const CDocumentKind& kind : m_kinds.All())
        if (kind.m_pWxTemplate)
            new CKindDocTemplate(*m_docManager, context, kind);
}

bool CTavix2WxApp::OnExceptionInMainLoop()
{
    m_app.LogErrorIn(kEscapedErrorPlace, EscapedErrorText());
    return true;
}

void CTavix2WxApp::OnUnhandledException()
{
    m_app.LogErrorIn(kEscapedErrorPlace, EscapedErrorText());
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
