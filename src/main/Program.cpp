#include "main/Program.h"

#include "base/PathFunctions.h"
#include "main/DocumentKinds.h"
#include "platform/ConsoleUi.h"
#include "shell/CommandLine.h"
#include "shell/ConversionRunner.h"
#include "shell/DocumentKinds.h"
#include "shell/EscapedError.h"
#include "shell/StartUp.h"
#include "shell/Tavix2App.h"

#include <iostream>
#include <memory>

#ifdef TAVIX2_HAVE_GUI
#include "shell/gui/DesktopEntry.h"
#include "shell/gui/FileChooser.h"
#endif

namespace {

// The Ui of a run that shows no main window: the desktop's message boxes when the run
// may talk to the person and a display can be opened, else the console.
std::unique_ptr<Ui> OpenRunUi([[maybe_unused]] CCommandLine::Mode mode, [[maybe_unused]] int& argc,
                              [[maybe_unused]] char** argv)
{
#ifdef TAVIX2_HAVE_GUI
    if (RunsOnDesktop(mode, true))
        if (std::unique_ptr<Ui> ui = OpenDesktopUi(argc, argv))
            return ui;
#endif
    return std::make_unique<CConsoleUi>();
}

int RunHeadlessMode(CTavix2App& app, const CCommandLine& cmd, const CDocumentKinds& kinds)
{
    switch (cmd.m_mode) {
    case CCommandLine::Mode::Convert:
        return RunConversion(app, kinds, cmd.m_strDataPath, cmd.m_strOutputPath);
    case CCommandLine::Mode::Usage:
        app.ShowMessage(cmd.m_strMessage);
        return 2;
    case CCommandLine::Mode::Ui:
        std::cerr << "tavix2: this build has no desktop interface; convert with "
                     "tavix2 DATA,OUTPUT or tavix2 --convert DATA OUTPUT\n";
        return 1;
    default:
        return 2;
    }
}

// The modes that run without the main window; settings are loaded first and saved on
// every way out but a failure nothing else caught, which is reported against the data
// file and ends the run with status 1 (the settings of such a run are not saved).
int RunHeadless(const CCommandLine& cmd, const CDocumentKinds& kinds, int& argc, char** argv)
{
    const std::unique_ptr<Ui> ui = OpenRunUi(cmd.m_mode, argc, argv);
    CTavix2App app(*ui);
    try {
        StartUp(app);
        const int status = RunHeadlessMode(app, cmd, kinds);
        app.SaveSettings();
        return status;
    } catch (...) {
        const bool converting = cmd.m_mode == CCommandLine::Mode::Convert;
        app.LogErrorIn(converting ? MakeAbsoluteClean(cmd.m_strDataPath) : kEscapedErrorPlace, EscapedErrorText());
        return 1;
    }
}

#ifdef TAVIX2_HAVE_GUI
int RunDesktopWith(const CCommandLine& cmd, const CDocumentKinds& kinds, int argc, char** argv,
                   const CDesktopPorts* desktopPorts)
{
    if (desktopPorts)
        return RunDesktop(argc, argv, cmd.m_arrFiles, kinds, *desktopPorts);
    CWxFileChooser files;
    CWxDesktopServices services;
    return RunDesktop(argc, argv, cmd.m_arrFiles, kinds, CDesktopPorts{files, services});
}
#endif

}  // namespace

int RunTavix2(int argc, char** argv, const CDesktopPorts* desktopPorts)
{
    return RunTavix2(argc, argv, desktopPorts, DocumentKinds());
}

int RunTavix2(int argc, char** argv, [[maybe_unused]] const CDesktopPorts* desktopPorts, const CDocumentKinds& kinds)
{
    const CCommandLine cmd = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (cmd.m_mode == CCommandLine::Mode::Help) {
        std::cout << kUsageText;
        return 0;
    }
    if (cmd.m_mode == CCommandLine::Mode::BadOption) {
        std::cerr << "tavix2: " << cmd.m_strMessage << '\n' << kUsageText;
        return 2;
    }
#ifdef TAVIX2_HAVE_GUI
    if (cmd.m_mode == CCommandLine::Mode::Ui)
        return RunDesktopWith(cmd, kinds, argc, argv, desktopPorts);
#endif
    return RunHeadless(cmd, kinds, argc, argv);
}
