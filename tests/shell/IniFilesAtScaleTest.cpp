// The INI files a conversion reads (the .car beside a VAD file, tavix2.ini and
// Tavix2.conf) at sizes and under memory limits nobody would choose, through the
// program itself: a lookup costs the same in a file of any size, a file above the cap
// is refused, and running out of memory never ends the program by a signal.
#include "support/RunProgram.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"
#include "support/VadFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// The program runs under address-space limits and its speed is measured: neither
// means anything with the sanitizers.
#if !defined(__SANITIZE_ADDRESS__)

namespace {

struct CIniCase {
    const char* name;
    std::string path;
    std::string text;
};

void WriteVad(const std::string& path, const CVadFixture& f)
{
    const std::vector<uint8_t> bytes = f.Build();
    WriteFileBytes(path, std::string(bytes.begin(), bytes.end()));
}

// A file of the size given that holds nothing but zero bytes, and takes no disk.
void WriteSparse(const std::string& path, uint64_t size)
{
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary).close();
    std::filesystem::resize_file(path, size);
}

// "bash -c 'ulimit -v KB; exec tavix2 ARGS'": the program under a real address-space limit.
CProgramRun RunLimited(long kilobytes, const std::vector<std::string>& args)
{
    std::vector<std::string> all = {"-c", "ulimit -v " + std::to_string(kilobytes) + " && exec \"$0\" \"$@\"",
                                    ProgramPath()};
    all.insert(all.end(), args.begin(), args.end());
    return RunProgram("/bin/bash", all);
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::string Numbered(const std::string& pattern, int count, int first = 0)
{
    std::string text;
    for (int i = first; i < first + count; ++i) {
        std::string line = pattern;
        for (std::size_t at; (at = line.find('#')) != std::string::npos;)
            line.replace(at, 1, std::to_string(i));
        text += line;
    }
    return text;
}

// A VAD file in a folder of its own, its parameter file beside it, and a settings home
// of its own, so two conversions can run side by side.
class CConversionPlace {
public:
    std::string Vad() const { return m_dir.File("trial01.vad"); }
    std::string Car() const { return m_dir.File("trial.car"); }
    std::string UserDir() const { return m_dir.File("home/KSV/Tavix2/"); }
    std::vector<std::string> Command() const
    {
        return {"/usr/bin/env", "XDG_CONFIG_HOME=" + m_dir.File("home"), "XDG_CONFIG_DIRS=" + m_dir.File("etc"),
                ProgramPath(), "--convert", Vad(), Output()};
    }
    std::string Output() const { return m_dir.File("out.dst"); }

private:
    CTempDir m_dir;
};

// The user processor time of two conversions run side by side (side by side, as the
// machine's other work then slows both alike; the user part, as the kernel's time for
// page faults varies with the machine).
std::pair<double, double> UserSecondsSideBySide(const CConversionPlace& a, const CConversionPlace& b)
{
    const std::vector<CTimedRun> runs = RunTimedTogether({a.Command(), b.Command()});
    EXPECT_EQ(runs[0].m_nStatus, 0);
    EXPECT_EQ(runs[1].m_nStatus, 0);
    return {runs[0].m_dUserSeconds, runs[1].m_dUserSeconds};
}

}  // namespace

// Each large file costs about what reading it costs: a conversion with it takes a small
// multiple of the same conversion, run beside it, with the file empty. The conversion
// is heavy enough (32767 channels) that reading a file is small beside it, and each
// channel is one lookup in the parameter file, so lookups that scan the file multiply
// the two.
TEST(IniFilesAtScale, LookupsCostTheSameInALargeFile)
{
    constexpr double kMaxRatio = 4.0;
    CVadFixture vad;
    vad.channels = 32767;
    vad.frames = 20;
    const std::vector<uint8_t> vadBytes = vad.Build();
    // 200000 headers of 20000 names, in either case.
    std::string sections;
    for (int round = 0; round < 10; ++round)
        sections += Numbered(round % 2 ? "[SECTION#]\n" : "[Section#]\n", 20000);
    const struct {
        const char* name;
        std::string (*path)(const CConversionPlace&);
        std::string text;
    } cases[] = {
        {"CarOfUnrelatedKeys", [](const CConversionPlace& p) { return p.Car(); },
         "[Analogue]\n" + Numbered("Unrelated#=0, 1, 1, 1.0,2048,V,L,D\n", 60000)},
        {"CarOfEmptySections", [](const CConversionPlace& p) { return p.Car(); }, sections},
        {"StoreOfLongSelectionList", [](const CConversionPlace& p) { return p.UserDir() + "Tavix2.conf"; },
         "[C3dSelection]\nNumPar=15000\n" + Numbered("ParName#=\"GROUP#\"\nParSel#=1\n", 15000)},
        {"LabelFileOfManyLabels", [](const CConversionPlace& p) { return p.UserDir() + "tavix2.ini"; },
         "[vdolabels]\n" + Numbered("label#=L#,N#\n", 60000, 1)},
    };
    for (const auto& c : cases) {
        const CConversionPlace empty;
        const CConversionPlace large;
        for (const CConversionPlace* place : {&empty, &large}) {
            std::filesystem::create_directories(place->UserDir());
            WriteFileBytes(place->Vad(), std::string(vadBytes.begin(), vadBytes.end()));
            WriteFileBytes(c.path(*place), place == &large ? c.text : "");
        }
        const auto [emptySeconds, largeSeconds] = UserSecondsSideBySide(empty, large);
        EXPECT_LT(largeSeconds, kMaxRatio * emptySeconds)
            << c.name << ": " << largeSeconds << " s against " << emptySeconds << " s";
    }
}

// Files far above the cap, read at every start or beside the data file, are refused
// without being read: even with 400 MB of address space the conversion runs with the
// defaults, says which file it passed over, and leaves the store as it was.
TEST(IniFilesAtScale, FilesAboveTheCapAreRefusedUnread)
{
    CTempConfig config;
    std::filesystem::create_directories(config.UserDir());
    const std::string vadPath = config.File("walk01.vad");
    WriteVad(vadPath, CVadFixture{});
    const struct {
        std::string path;
        uint64_t size;
    } files[] = {
        {config.File("walk.car"), uint64_t{300} << 20},
        {config.UserDir() + "tavix2.ini", uint64_t{100} << 20},
        {config.SettingsPath(), uint64_t{50} << 20},
    };
    for (const auto& f : files)
        WriteSparse(f.path, f.size);
    const CProgramRun run = RunLimited(400000, {"--convert", vadPath, config.File("walk.dst")});
    EXPECT_EQ(run.m_nSignal, 0);
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strStderr;
    for (const auto& f : files) {
        EXPECT_TRUE(Contains(run.m_strStderr, "Warning in " + f.path + " : The file is larger than 16 MiB and is read as empty"))
            << run.m_strStderr;
        EXPECT_EQ(std::filesystem::file_size(f.path), f.size) << f.path;
    }
    EXPECT_TRUE(Contains(ReadFileBytes(config.File("walk.dst")), "!CH001-1")) << "the parameter file's defaults";
}

// A file below the cap that needs more memory than the program has reads as empty,
// with a warning, and the conversion goes on; a store read so is not replaced.
TEST(IniFilesAtScale, RunningOutOfMemoryReadingAFileReadsItAsEmpty)
{
    CTempConfig config;
    std::filesystem::create_directories(config.UserDir());
    const std::string vadPath = config.File("walk01.vad");
    WriteVad(vadPath, CVadFixture{});
    const std::string dense = "[Analogue]\n" + Numbered("k#=\n", 600000);
    const CIniCase cases[] = {
        {"ParameterFile", config.File("walk.car"), dense},
        {"LabelFile", config.UserDir() + "tavix2.ini", dense},
        {"SettingsStore", config.SettingsPath(), dense},
    };
    for (const CIniCase& c : cases) {
        WriteFileBytes(c.path, c.text);
        const CProgramRun run = RunLimited(40000, {"--convert", vadPath, config.File("walk.dst")});
        EXPECT_EQ(run.m_nSignal, 0) << c.name;
        EXPECT_EQ(run.m_nStatus, 0) << c.name << ": " << run.m_strStderr;
        EXPECT_TRUE(Contains(run.m_strStderr, "Warning in " + c.path + " : Not Enough Memory to read the file; it is read as empty"))
            << c.name << ": " << run.m_strStderr;
        EXPECT_EQ(ReadFileBytes(c.path), c.text) << c.name;
        std::filesystem::remove(c.path);
        std::filesystem::remove(config.File("walk.dst"));
    }
}

// Whatever the address-space limit, from the least the program starts with on, a
// conversion of a wide VAD file with long labels ends with a status: 0, or 1 with an
// "ERROR in" message. It never ends by a signal (an uncaught exception aborts).
TEST(IniFilesAtScale, NoMemoryLimitEndsAConversionBySignal)
{
    CTempConfig config;
    CVadFixture vad;
    vad.channels = 15000;
    vad.frames = 2;
    const std::string vadPath = config.File("wide01.vad");
    WriteVad(vadPath, vad);
    const std::string fields = std::string(150, 'U') + "," + std::string(150, 'L') + "," + std::string(150, 'D');
    WriteFileBytes(config.File("wide.car"), "[Analogue]\n" + Numbered("Channel#=0,1,1,1.0,2048," + fields + "\n", 15000, 1));
    long least = 4000;
    while (least < 200000 && RunLimited(least, {"--help"}).m_nStatus != 0)
        least += 4000;
    for (long limit = least; limit <= least + 48000; limit += 8000) {
        const std::string output = config.File("wide.dst");
        const CProgramRun run = RunLimited(limit, {"--convert", vadPath, output});
        EXPECT_EQ(run.m_nSignal, 0) << limit << " KB: " << run.m_strStderr;
        EXPECT_TRUE(run.m_nStatus == 0 || (run.m_nStatus == 1 && Contains(run.m_strStderr, "ERROR in ")))
            << limit << " KB: status " << run.m_nStatus << ": " << run.m_strStderr;
        std::filesystem::remove(output);
    }
}

#endif
