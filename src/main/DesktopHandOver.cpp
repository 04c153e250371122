/*
 * Decides from the parsed arguments, and from whether a display variable is set, whether this run
 * belongs on the desktop. If it does, the process is replaced by the desktop program found in this
 * program's directory, with the same argv. Every failure returns to the caller so the run
 * continues here; a failed start is also reported on standard error.
 */
#include "main/DesktopHandOver.h"

#include "platform/ProcessLaunch.h"
#include "platform/UserDirs.h"
#include "shell/CommandLine.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The toolkit opens a display only where one of these names it.
bool DisplayMayOpen()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset.
        if (value && *value)
            return true;
    }
    return false;
}

}  // namespace

void HandOverToDesktop(const char* desktopProgram, int argc, char** argv)
{
    const CCommandLine cmd = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!RunsOnDesktop(cmd.m_mode, DisplayMayOpen()))
        return;
    const std::string dir = GetProgramDir();
    // Without a known program directory there is no desktop program to start, so the run stays
    // here.
    if (dir.empty())
        return;
    const std::string program = dir + desktopProgram;
    const int error = ReplaceProcess(program, argv);
    // Reaching this line means the replacement did not happen; its error number is printed and the
    // caller goes on.
    std::cerr << "tavix2: cannot start " << program << ": " << std::strerror(error) << '\n';
}
