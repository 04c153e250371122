// The tavix2 program run as a process: modes, exit status, messages and settings.
#include "base/IniDocument.h"
#include "support/ReadmeCommand.h"
#include "support/RunProgram.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

using Args = std::vector<std::string>;

// Messages are matched by a part of their text, not by the whole of stdout or stderr.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST(Program, UsageErrorsEndWithStatusTwoAndSettingsKept)
{
    struct Case {
        Args args;
        const char* stderrHas;  // "" : nothing at all on stderr
    };
    // Each single argument joins the data and output names with commas. A blank data name, or an
    // empty name after --convert, prints the message. Three names exit with status two and write
    // nothing to stderr.
    const Case cases[] = {
        {{" ,b.txt"}, "You need to specify the Data File and the Output File"},
        {{"--convert", "", "b.txt"}, "You need to specify the Data File and the Output File"},
        {{"a,b,c"}, ""},
        {{"a.c3d,b.txt,c.txt"}, ""},
    };
    for (const Case& c : cases) {
        CTempConfig config;
        const std::string stored = "[Settings]\nExportTo=1\nStartDir=\"/kept\"\n";
        config.WriteSettings(stored);
        // The third argument sets the working directory, so a relative name such as b.txt would
        // land at config.File("b.txt"); the check below makes sure it was never written.
        const CProgramRun run = RunProgram(ProgramPath(), c.args, config.File(""));
        EXPECT_EQ(run.m_nStatus, 2) << c.args[0];
        if (*c.stderrHas)
            EXPECT_TRUE(Contains(run.m_strStderr, c.stderrHas)) << run.m_strStderr;
        else
            EXPECT_EQ(run.m_strStderr, "");
        // A find at position 0 only requires the file to still start with the stored text, so
        // anything a run appends after it is allowed.
        EXPECT_EQ(config.ReadSettings().rfind(stored, 0), 0u) << "the stored values stay as they were";
        EXPECT_FALSE(std::filesystem::exists(config.File("b.txt")));
    }
}

TEST(Program, OptionsAreCheckedBeforeAnythingRuns)
{
    CTempConfig config;
    // --help exits with status 0 and prints its usage lines on stdout; the two bad invocations
    // print on stderr and exit with status two.
    const CProgramRun help = RunProgram(ProgramPath(), {"--help"});
    EXPECT_EQ(help.m_nStatus, 0);
    EXPECT_TRUE(Contains(help.m_strStdout, "tavix2 --convert DATA OUTPUT"));
    EXPECT_TRUE(Contains(help.m_strStdout, "tavix2 --open FILE..."));
    const CProgramRun bad = RunProgram(ProgramPath(), {"--convert", "only-one"});
    EXPECT_EQ(bad.m_nStatus, 2);
    EXPECT_TRUE(Contains(bad.m_strStderr, "usage: tavix2")) << bad.m_strStderr;
    const CProgramRun unknown = RunProgram(ProgramPath(), {"-x"});
    EXPECT_EQ(unknown.m_nStatus, 2);
    EXPECT_TRUE(Contains(unknown.m_strStderr, "unknown option -x")) << unknown.m_strStderr;
}

TEST(Program, DataFileThatDoesNotOpenGivesStatusOne)
{
    CTempConfig config;
    // The folder and file names contain a blank and a comma, so the error message must carry the
    // path through intact. The data file is never created, so opening it fails.
    const std::string data = config.File("dir with blank/a, b.c3d");
    const CProgramRun run = RunProgram(ProgramPath(), {"--convert", data, config.File("out, 1.dst")});
    EXPECT_EQ(run.m_nStatus, 1);
    EXPECT_TRUE(Contains(run.m_strStderr, "ERROR in " + data)) << run.m_strStderr;
    EXPECT_FALSE(std::filesystem::exists(config.File("out, 1.dst")));
}

TEST(Program, ConvertsASampleAndRecordsItsPath)
{
    CTempConfig config;
    const std::string output = config.File(" out.dst");
    // The argument is split at its comma, and the output part keeps its leading blank; relative to
    // the working directory it becomes config.File(" out.dst").
    const CProgramRun run = RunProgram(ProgramPath(), {SamplePath("c3d/Eb015pi.c3d") + ", out.dst"}, config.File(""));
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strStderr;
    // The output must start with the DST header line, ending in CR LF.
    EXPECT_EQ(ReadFileBytes(output).rfind("#!DST-2.0 Data file created by Tavix2 2.560\r\n", 0), 0u);

    const std::string machine = ReadFileBytes(config.MachineSettingsPath());
    const std::string programDir = std::filesystem::path(ProgramPath()).parent_path().string();
    // The machine-wide settings file records the program's own path, quoted, under the key Exe.
    EXPECT_TRUE(Contains(machine, "Exe=\"" + programDir + "/tavix2\"")) << machine;
    // A conversion adds nothing to the recent-file list in the user store.
    EXPECT_FALSE(Contains(config.ReadSettings(), "Recent File List"));

    // An output path inside a folder that does not exist makes the conversion fail with status
    // one.
    const CProgramRun refused = RunProgram(ProgramPath(), {"--convert", SamplePath("c3d/Eb015pi.c3d"),
                                                           config.File("no/such/dir/out.dst")});
    EXPECT_EQ(refused.m_nStatus, 1);
}

// A first run leaves a store that names every setting, with its default; a second run
// finds nothing to add and leaves the file alone.
TEST(Program, AFirstRunOnAFreshHomeWritesEverySetting)
{
    CTempConfig config;
    const auto convert = [&](const char* output) {
        return RunProgram(ProgramPath(), {"--convert", SamplePath("c3d/Eb015pi.c3d"), config.File(output)}).m_nStatus;
    };
    // This is an ASSERT because the store is only read after a successful run.
    ASSERT_EQ(convert("first.dst"), 0);
    const struct {
        const char* section;
        std::vector<std::string> keys;
    } sections[] = {
        {"Settings", {"ExportTo", "Log", "LogFile", "LogErrorOnly"}},
        {"GCDExport", {"AnalogScaled", "VideoScaled", "ShowResid", "ShowMask", "Precision", "Dstlexicon"}},
        {"TextExport",
         {"AnalogScaled", "AnalogColNames", "VideoScaled", "VideoColNames", "ShowResid", "ShowMask", "Delimiter",
          "Precision", "SamplesByFrame", "StartAtZero", "DoubleLimitTrajectory", "ColumnWidth", "DelimitColNames",
          "Mean_StdDev"}},
        {"Pellion", {"Location", "Serial", "Equip", "Res"}},
        {"C3dSelection", {"Header", "AnalogData", "VideoData", "NumPar"}},
        {"VadSelection", {"Header", "AnalogData", "NumPar"}},
        {"AdcSelection", {"Header", "AnalogData", "NumPar"}},
        {"MacSelection", {"Header", "AnalogData", "NumPar", "Scale"}},
        {"CodasSelection", {"Header", "AnalogData", "NumPar"}},
        {"BtsSelection", {"Header", "AnalogData", "NumPar"}},
        {"ADC_Param", {"RateIndex", "Gen_Scale"}},
    };
    CIniDocument store;
    ASSERT_EQ(store.Load(config.SettingsPath()), IniLoad::Read);
    for (const auto& s : sections)
        EXPECT_EQ(store.Keys(s.section), s.keys) << s.section;
    // A fresh store gets the default column width of 12.
    EXPECT_EQ(store.GetString("TextExport", "ColumnWidth"), "12");

    const std::string first = config.ReadSettings();
    // The inode is compared as well as the bytes, because an identical rewrite would pass the byte
    // check alone.
    struct stat before {};
    ASSERT_EQ(::stat(config.SettingsPath().c_str(), &before), 0);
    ASSERT_EQ(convert("second.dst"), 0);
    struct stat after {};
    ASSERT_EQ(::stat(config.SettingsPath().c_str(), &after), 0);
    EXPECT_EQ(config.ReadSettings(), first);
    EXPECT_EQ(after.st_ino, before.st_ino) << "a run that adds nothing replaced the file";
}

// The README's scratch run keeps the user's store and the machine-wide file, with the
// program's place in it, under the folder it names.
TEST(Program, TheReadmesScratchRunKeepsBothSettingsFilesInItsFolder)
{
    // An empty result means README.md shows no command containing this text.
    const std::string command = ReadmeCommand("XDG_CONFIG_HOME=$PWD/scratch");
    ASSERT_FALSE(command.empty()) << "README.md shows a scratch run";
    CTempDir dir;
    WriteFileBytes(dir.File("walk.c3d"), ReadFileBytes(SamplePath("c3d/Eb015pi.c3d")));
    const std::string programDir = std::filesystem::path(ProgramPath()).parent_path().string();
    // The command runs under /bin/sh in the temporary folder, with the program's folder put first
    // on PATH so that the README's bare tavix2 finds the program under test.
    const CProgramRun run = RunProgram("/bin/sh", {"-c", "PATH='" + programDir + "':$PATH; " + command}, dir.Path());
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strStderr;
    EXPECT_TRUE(std::filesystem::exists(dir.File("walk.dst")));
    // The user store sits under scratch/KSV/Tavix2, and the machine-wide file under
    // scratch/etc/KSV/Tavix2.
    EXPECT_TRUE(Contains(ReadFileBytes(dir.File("scratch/KSV/Tavix2/Tavix2.conf")), "[Settings]"));
    EXPECT_TRUE(Contains(ReadFileBytes(dir.File("scratch/etc/KSV/Tavix2/Tavix2.conf")), "Exe=\"" + programDir + "/tavix2\""));
}
