#include "GuiHelpers.h"
#include "GuiSession.h"

#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

// The installed tree: what cmake --install puts where, and that the installed program
// converts on its own.
namespace {

using namespace guitest;

TEST(InstallTest, InstalledProgramConverts)
{
    CGuiSession s;
    const std::string prefix = s.File("prefix");
    const CProgramRun install = RunProgram(TAVIX2_CMAKE_COMMAND, {"--install", TAVIX2_BUILD_DIR, "--prefix", prefix});
    ASSERT_EQ(install.m_nStatus, 0) << install.m_strStdout << install.m_strStderr;
    for (const char* file : {"bin/tavix2", "share/tavix2/help/tavix2.hhp", "share/tavix2/help/c3d.html",
                             "share/applications/tavix2.desktop", "share/pixmaps/tavix2.xpm"})
        EXPECT_TRUE(fs::exists(prefix + "/" + file)) << file;
    EXPECT_TRUE(FileHasLine(prefix + "/share/applications/tavix2.desktop", "Exec=tavix2 --open %F"));

    const std::string out = s.File("walk.dst");
    const CProgramRun run = RunProgram(prefix + "/bin/tavix2", {"--convert", SourceDir() + "/res/examples/walk.c3d", out});
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strStderr;
    EXPECT_EQ(ReadFileBytes(out).rfind("#!DST-2.0 Data file created by Tavix2 2.560\r\n", 0), 0u);
}

}  // namespace
