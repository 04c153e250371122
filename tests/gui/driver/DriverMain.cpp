#include "DialogDriver.h"
#include "Report.h"
#include "ScriptQueues.h"
#include "ScriptRunner.h"
#include "ScriptedPorts.h"

#include "main/Program.h"

#include <cstdlib>

// The driven program: the shipped program's code with the script driver around it.
// TAVIX2_TEST_SCRIPT names the script, TAVIX2_TEST_REPORT the report it writes.
int main(int argc, char** argv)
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
    return RunTavix2(argc, argv, &ports);
}
