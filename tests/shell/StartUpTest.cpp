#include "shell/StartUp.h"

#include "platform/UserDirs.h"
#include "shell/Tavix2App.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"

#include <gtest/gtest.h>

TEST(StartUp, PreparesEverythingAModeNeeds)
{
    CTempConfig config;
    config.WriteSettings("[Settings]\nExportTo=1\n[Recent File List]\nFile1=\"/r.c3d\"\n");
    WriteFileBytes(config.UserDir() + "tavix2.ini", "[vdolabels]\r\nlabel1=LHEE,LeftHeel\r\n[vdoextra]\r\nextra1=$A,1\r\n");
    CScriptedUi ui;
    CTavix2App app(ui);
    StartUp(app);
    EXPECT_EQ(app.m_nExportTo, 1);
    EXPECT_EQ(app.m_recentFiles, std::vector<std::string>{"/r.c3d"});
    EXPECT_EQ(app.m_strDstHeader, "#!DST-2.0 Data file created by Tavix2 2.560\n");
    EXPECT_EQ(app.m_strIniPath, config.UserDir() + "tavix2.ini");
    EXPECT_EQ(app.m_arrVdoLabels, std::vector<std::string>{"LHEE"});
    EXPECT_EQ(app.m_arrVdoNewLabels, std::vector<std::string>{"LeftHeel"});
    EXPECT_EQ(app.m_arrVdoExtra, std::vector<std::string>{"$A,1"});
    EXPECT_EQ(ReadFileBytes(config.MachineSettingsPath()), "Exe=\"" + GetProgramDir() + "tavix2\"\n");
    EXPECT_TRUE(ui.calls.empty());
}
