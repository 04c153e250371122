// Whole-process conversions of generated integer C3D files by the tavix2 program, each
// run paired with `cat` of the input and the output it made into a new file: the
// conversion's cost against moving the same bytes. Prints medians, their ratio and the
// program's peak memory against the input's size.
//   ConvertBench [benchmark options] [program]   (default: the tavix2 built beside it)
#include "support/C3dFixture.h"
#include "support/RunProgram.h"
#include "support/TempConfig.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct TrialFile {
    const char* name;
    uint16_t points;
    uint16_t channels;  // ten samples per frame each
};

// The first is 16.6 MB; the second ten times that (frame counts end at 65535).
const TrialFile kTrials[] = {{"16.6 MB", 64, 16}, {"166 MB", 640, 160}};
constexpr uint32_t kFrames = 20000;

struct ExportCase {
    const char* name;
    const char* settings;
};

const ExportCase kCases[] = {
    {"dst raw", ""},
    {"dst scaled", "[GCDExport]\nAnalogScaled=1\nVideoScaled=1\nPrecision=3\n"},
    {"text default", "[Settings]\nExportTo=1\n"},
    {"text scaled", "[Settings]\nExportTo=1\n[TextExport]\nAnalogScaled=1\nVideoScaled=1\nPrecision=3\n"
                    "SamplesByFrame=0\n"},
};

struct Result {
    std::vector<double> exportSeconds;
    std::vector<double> catSeconds;
    std::vector<double> exportCpu;
    std::vector<double> catCpu;
    double outputMb = 0;
    double inputMb = 0;
    long peakKb = 0;
};

std::string g_dir;
std::string g_program;
std::map<std::string, Result> g_results;  // by trial and case

// Markers within two metres at 0.1 mm, camera mask 3 and residual 2; EMG-like words
// around 2048 scaled by a factor that is not a power of two.
bool WriteTrial(const TrialFile& t, const std::string& path)
{
    CC3dFixture f(ProcessorFormat::Intel, false);
    f.SetShape(t.points, t.channels, 10, kFrames);
    const uint32_t pointWords = 4u * t.points;
    f.SetGenerator([pointWords](uint32_t frame, uint32_t v) {
        const uint32_t mix = frame * 7919u + v * 104729u;
        if (v >= pointWords)
            return 2048.0 + static_cast<double>(mix % 2001u) - 1000.0;
        return v % 4 == 3 ? 0x0302 : static_cast<double>(mix % 40001u) - 20000.0;
    });
    f.AddGroup(-1, "POINT");
    f.AddWords(1, "USED", {}, {static_cast<int16_t>(t.points)});
    f.AddReals(1, "SCALE", {}, {f.m_fScale});
    f.AddReals(1, "RATE", {}, {f.m_fFrameRate});
    f.AddGroup(-2, "ANALOG");
    f.AddWords(2, "USED", {}, {static_cast<int16_t>(t.channels)});
    f.AddReals(2, "RATE", {}, {f.m_fFrameRate * 10});
    f.AddReals(2, "SCALE", {static_cast<uint8_t>(t.channels)}, std::vector<float>(t.channels, 0.00488f));
    f.AddWords(2, "OFFSET", {static_cast<uint8_t>(t.channels)}, std::vector<int16_t>(t.channels, 2048));
    f.AddReals(2, "GEN_SCALE", {}, {1.0f});
    return f.Write(path);
}

std::string TrialPath(const TrialFile& t)
{
    return g_dir + "/trial" + std::to_string(t.points) + ".c3d";
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void RunCase(benchmark::State& state, const TrialFile& trial, const ExportCase& c)
{
    CTempConfig config;
    config.WriteSettings(c.settings);
    const std::string input = TrialPath(trial);
    const std::string output = g_dir + "/out";
    const std::string copy = g_dir + "/copy";
    Result& r = g_results[std::string(trial.name) + " " + c.name];
    r.inputMb = static_cast<double>(fs::file_size(input)) / 1e6;
    for (auto _ : state) {
        fs::remove(output);
        const CTimedRun run = RunTimed({g_program, "--convert", input, output}, "/dev/null");
        const CTimedRun cat = RunTimed({"/bin/cat", input, output}, copy);
        if (run.m_nStatus != 0 || cat.m_nStatus != 0)
            state.SkipWithError("a run failed");
        state.SetIterationTime(run.m_dSeconds);
        r.exportSeconds.push_back(run.m_dSeconds);
        r.catSeconds.push_back(cat.m_dSeconds);
        r.exportCpu.push_back(run.m_dCpuSeconds);
        r.catCpu.push_back(cat.m_dCpuSeconds);
        r.outputMb = static_cast<double>(fs::file_size(output)) / 1e6;
        r.peakKb = std::max(r.peakKb, run.m_nPeakKb);
        fs::remove(copy);
    }
    state.counters["ratio_vs_cat"] = Median(r.exportSeconds) / Median(r.catSeconds);
    fs::remove(output);
}

// Wall time is the figure; processor time (user and system) is the one to read when
// other work shares the machine.
void PrintTable()
{
    std::printf("\nWhole-process conversions against cat of input and output (medians of paired runs):\n");
    std::printf("  %-22s %7s %9s %7s %7s %9s %7s %7s %8s %6s\n", "case", "out MB", "export s", "cat s", "x cat",
                "export cpu", "cat cpu", "x cat", "peak MB", "/ input");
    for (const TrialFile& t : kTrials)
        for (const ExportCase& c : kCases) {
            const std::string key = std::string(t.name) + " " + c.name;
            const Result& r = g_results[key];
            if (r.exportSeconds.empty())
                continue;
            const double wall = Median(r.exportSeconds);
            const double catWall = Median(r.catSeconds);
            const double cpu = Median(r.exportCpu);
            const double catCpu = Median(r.catCpu);
            const double peakMb = static_cast<double>(r.peakKb) * 1024 / 1e6;
            std::printf("  %-22s %7.1f %9.3f %7.3f %7.2f %9.3f %7.3f %7.2f %8.1f %6.2f\n", key.c_str(), r.outputMb,
                        wall, catWall, wall / catWall, cpu, catCpu, cpu / catCpu, peakMb, peakMb / r.inputMb);
        }
}

// Writes the trials from a child process, so this process stays small: a child's peak
// memory counts its parent's.
bool WriteTrials()
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        bool ok = true;
        for (const TrialFile& t : kTrials)
            ok = WriteTrial(t, TrialPath(t)) && ok;
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Memory-backed files when /dev/shm is there, so disk write-back does not time one run
// against another.
std::string MakeDirectory()
{
    std::string pattern = (::access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : fs::temp_directory_path().string()) +
                          "/tavix2-convert-bench-XXXXXX";
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    g_program = argc > 1 ? argv[1] : ProgramPath();
    g_dir = MakeDirectory();
    if (g_dir.empty())
        return 1;
    if (!WriteTrials()) {
        std::fprintf(stderr, "the trials were not written\n");
        return 1;
    }
    for (const TrialFile& t : kTrials) {
        for (const ExportCase& c : kCases)
            benchmark::RegisterBenchmark((std::string(t.name) + "/" + c.name).c_str(),
                                         [&t, &c](benchmark::State& s) { RunCase(s, t, c); })
                ->Iterations(5)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    PrintTable();
    benchmark::Shutdown();
    fs::remove_all(g_dir);
    return 0;
}
