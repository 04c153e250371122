#include "GuiHelpers.h"
#include "GuiSession.h"

#include "support/TempConfig.h"
#include "support/VadFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

// The window of a VAD document (its tree is GuiKindsTest's): Save As with the third
// filter writing a C3D file.
namespace {

using namespace guitest;

TEST(GuiVadTest, VadFileSavesAsC3d)
{
    CGuiSession s;
    CVadFixture f;
    f.frames = 100;
    const std::string vad = s.File("trial01.vad");
    const std::vector<uint8_t> bytes = f.Build();
    WriteFileBytes(vad, std::string(bytes.begin(), bytes.end()));
    const std::string c3d = s.File("trial");
    const CGuiRun run = s.Run({"dump", "file " + c3d + " 3",
                               "menu kFileSaveAs", "quit"},
                              {vad});
    ASSERT_EQ(run.m_nStatus, 0);
    EXPECT_TRUE(run.Has("status: Opened File " + vad));
    EXPECT_EQ(ReadFileBytes(s.File("trial.c3d")).substr(0, 2), std::string("\x02\x50", 2));
}

}  // namespace
