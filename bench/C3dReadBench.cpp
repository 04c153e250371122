// Reading a generated C3D file of about 200 MB (real data, 100 points, 64 channels at
// 10 samples per frame, 50000 frames) with CC3d, against reading the same file's
// bytes into memory in the same run. Prints the ratio of the two.
#include "base/FileRead.h"
#include "c3d/C3d.h"
#include "shell/Tavix2App.h"
#include "support/C3dFixture.h"
#include "support/ScriptedUi.h"
#include "support/TestPaths.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Set by main to a file in a temporary directory before any benchmark runs, so both benchmarks
// read the same bytes and their ratio compares like with like.
std::string g_path;

void WriteBenchFile(const std::string& path)
{
    CC3dFixture f(ProcessorFormat::Intel, true);
    f.SetShape(100, 64, 10, 1);
    f.m_nLastFrame = 50000;
    // Each value stays in 0 to 4095; for example, frame 2 and value 5 give (14 + 5) % 4096 = 19.
    f.SetGenerator([](uint32_t frame, uint32_t v) { return static_cast<double>((frame * 7 + v) % 4096); });
    f.AddStandardParameters();
    f.Write(path);
}

void BM_PlainRead(benchmark::State& state)
{
    for (auto _ : state) {
        const int fd = open(g_path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        fstat(fd, &st);
        // The buffer is left uninitialised, so zero-filling some 200 MB is not counted in the
        // plain read's time.
        auto bytes = std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(st.st_size));
        size_t done = 0;
        ReadFileAt(fd, 0, bytes.get(), static_cast<size_t>(st.st_size), done);
        close(fd);
        // Keeps the read from being optimised away even though the bytes are never used.
        benchmark::DoNotOptimize(bytes.get());
    }
}

void BM_ReadC3dFile(benchmark::State& state)
{
    CScriptedUi ui;
    // The app is built once, outside the timed loop, so its setup does not count against the
    // reader.
    CTavix2App app(ui);
    for (auto _ : state) {
        CC3d reader(app);
        reader.m_strFilePath = g_path;
        // A run marked with an error is dropped by CRatioReporter, so the closing ratio is not
        // printed.
        if (!reader.ReadC3dFile())
            state.SkipWithError("the bench file did not read");
        benchmark::DoNotOptimize(reader.m_analog.data());
        // Releasing the read data happens inside the timed loop, so it is part of each iteration's
        // time.
        reader.Empty();
    }
}

// MinTime(2.0) makes the run name "BM_PlainRead/min_time:2.000", which is the exact key main looks
// up.
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadC3dFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps each benchmark's time per iteration for the closing ratio.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    // Keeps only per-iteration runs without errors, not aggregate rows such as mean or median,
    // keyed by full run name; the adjusted time is in the benchmark's unit (ms). It then forwards
    // the runs, so the usual console table still prints.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    CTempDir dir;
    g_path = dir.File("bench.c3d");
    WriteBenchFile(g_path);
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A name that never ran reads as 0 here through operator[], and the check below then skips the
    // ratio.
    const double plain = reporter.m_times["BM_PlainRead/min_time:2.000"];
    const double reader = reporter.m_times["BM_ReadC3dFile/min_time:2.000"];
    if (plain > 0.0 && reader > 0.0)
        std::printf("ReadC3dFile / plain read: %.2f (aim: at most 1.50)\n", reader / plain);
    benchmark::Shutdown();
    return 0;
}
