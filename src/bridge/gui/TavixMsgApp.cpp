#include "bridge/gui/TavixMsgApp.h"

#include "bridge/gui/MainFrame.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

namespace tavixmsg {

namespace {

class CTavixMsgApp : public wxApp {
public:
    bool OnInit() override
    {
        auto* frame = new CMainFrame;
        frame->Show();
        SetTopWindow(frame);
        return true;
    }
};

}  // namespace

int RunTavixMsgWindow(char* argv0)
{
    wxApp::SetInstance(new CTavixMsgApp);
    // The toolkit sees the program name only; a missing display is no error here.
    static char* toolkitArgv[] = {argv0, nullptr};
    int toolkitArgc = 1;
    bool started = false;
    {
        wxLogNull quiet;
        started = wxEntryStart(toolkitArgc, toolkitArgv);
    }
    if (!started)
        return 0;
    if (wxTheApp->CallOnInit()) {
        wxTheApp->OnRun();
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
    return 0;
}

}  // namespace tavixmsg
