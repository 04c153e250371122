// Whole-process conversions of generated C3D and analog files by the tavix2 program.
// Each run is paired with a durable copy (cat of the input into a new file and of the
// output it made into another, then sync of that copy: an export writes its output
// aside and flushes it before it takes its name) and with a plain cat of both into one
// file. Prints medians, their ratios and the program's peak memory against the samples
// it holds. The files lie in the temporary directory ($TMPDIR), on a disk, so the sync
// means something; `taskset -c 0,1 ConvertBench` measures on two processors.
//   ConvertBench [benchmark options] [program]   (default: the tavix2 built beside it)
#include "convert/ConvertTrials.h"
#include "support/RunProgram.h"
#include "support/TempConfig.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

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
    std::vector<double> durableSeconds;
    std::vector<double> catSeconds;
    std::vector<double> exportCpu;
    double outputMb = 0;
    double sampleMb = 0;
    long peakKb = 0;
};

std::string g_dir;
std::string g_program;
std::map<std::string, Result> g_results;  // by trial and case

std::string TrialPath(const ConvertTrial& t)
{
    return g_dir + "/" + t.m_strFile;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The least a conversion that keeps an old output until the new one is on disk can
// take: the input read and written once, the output written once and flushed.
CTimedRun DurableCopy(const std::string& input, const std::string& output)
{
    const CTimedRun in = RunTimed({"/bin/cat", input}, g_dir + "/copy-in");
    const CTimedRun out = RunTimed({"/bin/cat", output}, g_dir + "/copy-out");
    const CTimedRun sync = RunTimed({"/bin/sync", g_dir + "/copy-out"}, "/dev/null");
    CTimedRun all;
    all.m_nStatus = in.m_nStatus | out.m_nStatus | sync.m_nStatus;
    all.m_dSeconds = in.m_dSeconds + out.m_dSeconds + sync.m_dSeconds;
    fs::remove(g_dir + "/copy-in");
    fs::remove(g_dir + "/copy-out");
    return all;
}

void RunCase(benchmark::State& state, const ConvertTrial& trial, const ExportCase& c)
{
    CTempConfig config;
    config.WriteSettings(c.settings);
    const std::string input = TrialPath(trial);
    const std::string output = g_dir + "/out";
    const std::string copy = g_dir + "/copy";
    Result& r = g_results[trial.m_strName + " " + c.name];
    r.sampleMb = static_cast<double>(trial.m_nSampleBytes) / 1e6;
    for (auto _ : state) {
        fs::remove(output);
        // Each export starts with nothing of the last iteration's copies still to write back.
        ::sync();
        const CTimedRun run = RunTimed({g_program, "--convert", input, output}, "/dev/null");
        const CTimedRun durable = DurableCopy(input, output);
        const CTimedRun cat = RunTimed({"/bin/cat", input, output}, copy);
        if (run.m_nStatus != 0 || durable.m_nStatus != 0 || cat.m_nStatus != 0)
            state.SkipWithError("a run failed");
        state.SetIterationTime(run.m_dSeconds);
        r.exportSeconds.push_back(run.m_dSeconds);
        r.durableSeconds.push_back(durable.m_dSeconds);
        r.catSeconds.push_back(cat.m_dSeconds);
        r.exportCpu.push_back(run.m_dCpuSeconds);
        r.outputMb = static_cast<double>(fs::file_size(output)) / 1e6;
        r.peakKb = std::max(r.peakKb, run.m_nPeakKb);
        fs::remove(copy);
    }
    state.counters["ratio_vs_durable"] = Median(r.exportSeconds) / Median(r.durableSeconds);
    fs::remove(output);
}

// Wall time is the figure; processor time (user and system) tells how much of the
// machine a conversion takes when other work shares it.
void PrintTable()
{
    std::printf("\nWhole-process conversions against a durable copy and against cat (medians of paired runs):\n");
    std::printf("  %-26s %7s %9s %9s %7s %7s %7s %9s %8s %6s\n", "case", "out MB", "export s", "durable s",
                "x dur", "cat s", "x cat", "export cpu", "peak MB", "/ samp");
    for (const ConvertTrial& t : ConvertTrials())
        for (const ExportCase& c : kCases) {
            const std::string key = t.m_strName + " " + c.name;
            const Result& r = g_results[key];
            if (r.exportSeconds.empty())
                continue;
            const double wall = Median(r.exportSeconds);
            const double durable = Median(r.durableSeconds);
            const double cat = Median(r.catSeconds);
            const double peakMb = static_cast<double>(r.peakKb) * 1024 / 1e6;
            std::printf("  %-26s %7.1f %9.3f %9.3f %7.2f %7.3f %7.2f %9.3f %8.1f %6.2f\n", key.c_str(), r.outputMb,
                        wall, durable, wall / durable, cat, wall / cat, Median(r.exportCpu), peakMb,
                        peakMb / r.sampleMb);
        }
}

// Writes the trials a filter keeps from a child process, so this process stays small: a
// child's peak memory counts its parent's.
bool WriteTrials(const std::vector<const ConvertTrial*>& trials)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        bool ok = true;
        for (const ConvertTrial* t : trials)
            ok = t->m_pWrite(TrialPath(*t)) && ok;
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string MakeDirectory()
{
    std::string pattern = (fs::temp_directory_path() / "tavix2-convert-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

std::string CaseName(const ConvertTrial& t, const ExportCase& c)
{
    return t.m_strName + "/" + c.name;
}

// The trials with a case the benchmark filter keeps, so a run of a few cases does not
// write every file.
std::vector<const ConvertTrial*> WantedTrials(const std::string& filter)
{
    const std::regex keep(filter.empty() ? "." : filter);
    std::vector<const ConvertTrial*> wanted;
    for (const ConvertTrial& t : ConvertTrials())
        if (std::any_of(std::begin(kCases), std::end(kCases),
                        [&](const ExportCase& c) { return std::regex_search(CaseName(t, c), keep); }))
            wanted.push_back(&t);
    return wanted;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string filter;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with("--benchmark_filter="))
            filter = std::string(argv[i]).substr(19);
    benchmark::Initialize(&argc, argv);
    g_program = argc > 1 ? argv[1] : ProgramPath();
    g_dir = MakeDirectory();
    if (g_dir.empty())
        return 1;
    const std::vector<const ConvertTrial*> trials = WantedTrials(filter);
    if (!WriteTrials(trials)) {
        std::fprintf(stderr, "the trials were not written\n");
        return 1;
    }
    ::sync();
    for (const ConvertTrial* t : trials) {
        for (const ExportCase& c : kCases)
            benchmark::RegisterBenchmark(CaseName(*t, c).c_str(),
                                         [t, &c](benchmark::State& s) { RunCase(s, *t, c); })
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
