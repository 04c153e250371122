#include "Driven.h"

#include "DialogDriver.h"
#include "Report.h"
#include "ScriptQueues.h"
#include "ScriptRunner.h"
#include "ScriptedPorts.h"

#include "main/Program.h"

#include <cstdlib>

// Builds the test driver around one run of the program: a report, the script queues, the runner,
// the dialog hook, and the scripted file chooser and desktop services, all sharing the same report
// and queues. The dialog hook is registered in its constructor. All of them live on this stack
// until the program returns. A missing environment variable is passed on as an empty string.
int RunDriven(int argc, char** argv, const CDocumentKinds& kinds)
{
    const char* script = std::getenv("TAVIX2_TEST_SCRIPT");
    const char* reportPath = std::getenv("TAVIX2_TEST_REPORT");
    CReport report(reportPath ? reportPath : "");
    CScriptQueues queues;
    CScriptRunner runner(report, queues, script ? script : "");
    CDialogDriver dialogs(report, queues, runner);
    CScriptedFileChooser files(report, queues);
    CScriptedDesktopServices services(report, queues);
    const CDesktopPorts ports{files, services};
    return RunTavix2(argc, argv, &ports, kinds);
}
