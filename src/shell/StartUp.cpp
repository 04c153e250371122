/*
 * Runs the start-up steps in a fixed order; m_strIniPath is set before the two VDO loads, which
 * read the file it names.
 */
#include "shell/StartUp.h"

#include "platform/UserDirs.h"
#include "shell/Tavix2App.h"
#include "shell/Version.h"

void StartUp(CTavix2App& app)
{
    app.LoadRecentFiles();
    app.LoadSettings();
    app.m_strDstHeader = std::string("#!DST-2.0 Data file created by Tavix2 ") + kTavix2Version + "\n";
    app.RegisterExePath();
    app.m_strIniPath = GetUserDataDir() + "tavix2.ini";
    app.LoadVdoLabels();
    app.LoadVdoExtra();
}
