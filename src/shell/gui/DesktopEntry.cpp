#include "shell/gui/DesktopEntry.h"

#include "shell/EscapedError.h"
#include "shell/gui/Tavix2WxApp.h"
#include "shell/gui/ToolkitAsserts.h"
#include "shell/gui/WxUi.h"

#include <wx/app.h>
#include <wx/init.h>

#include <iostream>

namespace {

// Message boxes for a run without a main window; owns the toolkit's initialisation.
class CConversionUi : public CWxUi {
public:
    ~CConversionUi() override { wxEntryCleanup(); }
};

// The toolkit sees the program name only: the arguments are ours, already parsed, and
// file names that are not text in the locale would make it complain in a message box.
bool StartToolkit(char** argv)
{
    LogToolkitAsserts();
    static char* toolkitArgv[] = {argv[0], nullptr};
    int toolkitArgc = 1;
    return wxEntryStart(toolkitArgc, toolkitArgv);
}

}  // namespace

int RunDesktop(int, char** argv, const std::vector<std::string>& filesToOpen, const CDocumentKinds& kinds,
               const CDesktopPorts& ports)
{
    // wx owns the application and deletes it in its cleanup.
    auto& app = *new CTavix2WxApp(kinds, ports, filesToOpen);
    wxApp::SetInstance(&app);
    if (!StartToolkit(argv)) {
        std::cerr << "tavix2: cannot open the display; convert with tavix2 --convert DATA OUTPUT\n";
        return 1;
    }
    int status = 0;
    // What escapes start-up, the main loop or the exit is reported and ends the program;
    // its settings are not saved.
    try {
        if (app.CallOnInit()) {
            status = app.OnRun();
            app.OnExit();
        } else {
            app.FinishRun();
            status = app.StartFileFailed() ? 1 : 0;
        }
    } catch (...) {
        app.Core().LogErrorIn(kEscapedErrorPlace, EscapedErrorText());
        status = 1;
    }
    wxEntryCleanup();
    return status;
}

std::unique_ptr<Ui> OpenDesktopUi(int&, char** argv)
{
    wxApp::SetInstance(new wxApp);
    // A plain application: its own start-up would parse our command line.
    if (!StartToolkit(argv))
        return nullptr;
    return std::make_unique<CConversionUi>();
}
