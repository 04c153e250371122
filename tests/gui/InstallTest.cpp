#include "GuiHelpers.h"
#include "GuiSession.h"
#include "XDisplay.h"

#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <csignal>
#include <sys/wait.h>

// The installed tree: what cmake --install puts where, and that the installed program
// converts and opens its help on its own, with nothing of the build or source tree.
namespace {

using namespace guitest;

std::string PageTitle(const std::string& page)
{
    const std::string html = ReadFileBytes(page);
    const std::size_t begin = html.find("<title>");
    const std::size_t end = html.find("</title>");
    return begin == std::string::npos || end == std::string::npos ? "" : html.substr(begin + 7, end - begin - 7);
}

TEST(InstallTest, InstalledProgramConvertsAndOpensItsHelp)
{
    CGuiSession s;
    const std::string prefix = s.File("prefix");
    const CProgramRun install = RunProgram(TAVIX2_CMAKE_COMMAND, {"--install", TAVIX2_BUILD_DIR, "--prefix", prefix});
    ASSERT_EQ(install.m_nStatus, 0) << install.m_strStdout << install.m_strStderr;
    for (const char* file : {"bin/tavix2", "bin/tavix2-desktop", "share/tavix2/help/tavix2.hhp", "share/tavix2/help/c3d.html",
                             "share/applications/tavix2.desktop", "share/pixmaps/tavix2.xpm"})
        EXPECT_TRUE(fs::exists(prefix + "/" + file)) << file;
    EXPECT_FALSE(fs::exists(prefix + "/bin/tavix2-driven"));
    EXPECT_TRUE(FileHasLine(prefix + "/share/applications/tavix2.desktop", "Exec=tavix2 --open %F"));

    const std::string walk = s.CopySample("c3d/Eb015pi.c3d", "walk.c3d");
    const CProgramRun run = RunProgram(prefix + "/bin/tavix2", {"--convert", walk, s.File("walk.dst")});
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strStderr;
    EXPECT_EQ(ReadFileBytes(s.File("walk.dst")).rfind("#!DST-2.0 Data file created by Tavix2 2.560\r\n", 0), 0u);

    // F1 in front of the document: the viewer shows the installed page about C3D files.
    const pid_t pid = s.Start({}, {walk}, "installed", prefix + "/bin/tavix2");
    ASSERT_GT(pid, 0);
    CXDisplay display;
    ASSERT_TRUE(display.IsOpen());
    unsigned long window = 0;
    ASSERT_FALSE(display.WaitForWindow("Kestrova Tavix2", std::chrono::seconds(60), &window).empty());
    ASSERT_TRUE(display.Focus(window));
    ASSERT_TRUE(display.PressKey(XK_F1));
    const std::string help = display.WaitForWindow("Tavix2 Help", std::chrono::seconds(60));
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(help, "Tavix2 Help: " + PageTitle(prefix + "/share/tavix2/help/c3d.html"));
    EXPECT_EQ(PageTitle(prefix + "/share/tavix2/help/c3d.html"), "C3D files");
}

}  // namespace
