// Exporting a generated C3D file of about 100 MB of samples to DST and to text, against
// a loop in the same process that formats the same numbers with std::to_chars into a
// buffer and writes it, and the same loop with snprintf. Prints the ratios and the
// memory an export takes beyond the samples.
#include "c3d/C3dDoc.h"
#include "shell/Tavix2App.h"
#include "support/C3dFixture.h"
#include "support/ScriptedUi.h"
#include "support/TestPaths.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr uint16_t kChannels = 64;
constexpr uint32_t kFrames = 40000;

// Buffered writes to a file descriptor, the same 64 KiB the text sink uses.
class CRawOut {
public:
    // Creates or truncates the output file; every write goes through m_buf.
    explicit CRawOut(const std::string& path) : m_fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)) {}
    // Flushing here writes the last partly filled buffer; without it the tail of the output would
    // be lost.
    ~CRawOut()
    {
        Flush();
        ::close(m_fd);
    }
    // Returns room for n bytes, flushing first if they would not fit; the caller writes up to n
    // bytes and then commits the count it used. For example, with 65500 bytes used and n = 80, the
    // buffer is flushed and the pointer is its start. n must not exceed the 65536-byte buffer.
    char* Reserve(std::size_t n)
    {
        if (m_nUsed + n > sizeof(m_buf))
            Flush();
        return m_buf + m_nUsed;
    }
    void Commit(std::size_t n) { m_nUsed += n; }
    void Put(const char* s, std::size_t n) { std::memcpy(Reserve(n), s, n), Commit(n); }

private:
    void Flush()
    {
        // Nothing is written when the buffer is empty; the count is reset even when write fails.
        if (m_nUsed && ::write(m_fd, m_buf, m_nUsed) < 0)
            std::perror("write");
        m_nUsed = 0;
    }
    int m_fd;
    std::size_t m_nUsed = 0;
    char m_buf[1 << 16];
};

// Right-justifies [p, p + len) in width, in place.
std::size_t Pad(char* p, std::size_t len, std::size_t width)
{
    // For example, "42" with width 4 is moved two places right and preceded by two spaces to give
    // "  42", and 4 is returned; text as wide as the field or wider is left as it is.
    if (len >= width)
        return len;
    std::memmove(p + (width - len), p, len);
    std::memset(p, ' ', width - len);
    return width;
}

// Writes the value without a terminator and returns its length, in fixed notation with 3 decimals
// when real (1.5 gives "1.500", 5) or as an int otherwise; it assumes 64 bytes of room at p.
template <class T>
std::size_t ToChars(char* p, T value, bool real)
{
    if (real)
        return static_cast<std::size_t>(std::to_chars(p, p + 64, static_cast<double>(value), std::chars_format::fixed, 3).ptr - p);
    return static_cast<std::size_t>(std::to_chars(p, p + 64, static_cast<int>(value)).ptr - p);
}

// snprintf pads to width (0 means no padding) and adds a terminator that the returned count leaves
// out, so the next value overwrites it; for example, 7 with width 4 gives "   7" and 4.
template <class T>
std::size_t Printf(char* p, T value, bool real, int width)
{
    return static_cast<std::size_t>(real ? std::snprintf(p, 64, "%*.3f", width, static_cast<double>(value))
                                         : std::snprintf(p, 64, "%*d", width, static_cast<int>(value)));
}

// The numbers of the export, laid out as the exporter lays them out.
template <class T>
void Baseline(const CC3dDoc& doc, const std::string& path, bool text, bool usePrintf)
{
    const CC3d& reader = doc.m_reader;
    // T must match the stored samples: RunCase passes float for the real trial and int16_t for the
    // integer one, and the pointers here are reinterpreted without a check.
    const bool real = !reader.m_bIntFormat;
    // The sample count is taken from the first channel and used for every column.
    const std::size_t samples = reader.m_analog[0].m_pSamples.Size();
    std::vector<const T*> columns;
    for (const CAnalog& a : reader.m_analog)
        columns.push_back(real ? reinterpret_cast<const T*>(a.m_pSamples.Reals())
                               : reinterpret_cast<const T*>(a.m_pSamples.Ints()));
    CRawOut out(path);
    // DST layout: channel after channel, one value per line ending in CRLF; 80 reserved bytes
    // cover the 64 a number may take plus the two line-end bytes.
    if (!text) {
        for (const T* column : columns)
            for (std::size_t s = 0; s < samples; ++s) {
                char* p = out.Reserve(80);
                std::size_t n = usePrintf ? Printf(p, column[s], real, 0) : ToChars(p, column[s], real);
                p[n++] = '\r';
                p[n++] = '\n';
                out.Commit(n);
            }
        return;
    }
    // Text layout: one row per sample, the 1-based sample number right-justified in 4, then a tab
    // and a 12-wide value for each channel, then CRLF.
    for (std::size_t s = 0; s < samples; ++s) {
        char* p = out.Reserve(8);
        out.Commit(usePrintf ? Printf(p, s + 1, false, 4) : Pad(p, ToChars(p, s + 1, false), 4));
        for (const T* column : columns) {
            p = out.Reserve(80);
            p[0] = '\t';
            out.Commit(1 + (usePrintf ? Printf(p + 1, column[s], real, 12) : Pad(p + 1, ToChars(p + 1, column[s], real), 12)));
        }
        out.Put("\r\n", 2);
    }
}

// ui is declared before app, so it is constructed first; app is constructed with a reference to
// it.
struct Trial {
    CScriptedUi ui;
    CTavix2App app{ui};
    std::unique_ptr<CC3dDoc> doc;
};

// Index 0 is the integer trial and index 1 the real one; RunCase and PrintRatios index them this
// way.
std::unique_ptr<Trial> g_trials[2];  // integer, real
CTempDir* g_dir = nullptr;
// Best wall time per benchmark name in seconds, and peak memory growth in KiB for the export modes
// only.
std::map<std::string, double> g_seconds;
std::map<std::string, long> g_extraKb;

std::unique_ptr<Trial> MakeTrial(bool real)
{
    // Integer data: 64 channels x 20 samples x 40000 frames of 2 bytes; real data: 10
    // samples per frame of 4 bytes. Both about 100 MB of samples.
    CC3dFixture f(ProcessorFormat::Intel, real);
    f.SetShape(0, kChannels, real ? 10 : 20, kFrames);
    // For example, frame 0 and value 0 give -4000.0; the modulo keeps the integer part in -4000 to
    // 3999 before the value * 0.125 term is added.
    f.SetGenerator([](uint32_t frame, uint32_t value) { return ((frame * 7919u + value * 104729u) % 8000u) - 4000.0 + value * 0.125; });
    const std::string path = g_dir->File(real ? "real.c3d" : "int.c3d");
    f.Write(path);
    auto t = std::make_unique<Trial>();
    t->app.m_bBatchRunning = 1;
    t->app.m_strDstHeader = "#!DST-2.0 Data file created by Tavix2 2.560\n";
    t->app.m_dstExport.m_nPrecision = 3;
    t->app.m_c3dSelection.m_bHeader = t->app.m_c3dSelection.m_bAnalogData = t->app.m_c3dSelection.m_bVideoData = 1;
    TextExportSettings& s = t->app.m_textExport;
    s.m_bAnalogColNames = s.m_bVideoColNames = s.m_bSamplesByFrame = s.m_bDoubleLimitTrajectory = 1;
    s.m_bDelimitColNames = 1;
    s.m_nDelimiter = 2;
    s.m_nPrecision = 3;
    s.m_nColumnWidth = 12;
    t->doc = std::make_unique<CC3dDoc>(t->app);
    // Opening reads the samples into the document here, so the timed runs cover only exporting or
    // formatting.
    if (!t->doc->OnOpenDocument(path))
        std::fprintf(stderr, "the generated trial did not open\n");
    return t;
}

// Outputs go to memory when /dev/shm is there, so disk write-back does not time one
// run against another.
std::string OutputPath()
{
    // The path is computed once, on the first call, which must come after g_dir is set; the
    // process id in the name keeps concurrent runs apart.
    static const std::string path = ::access("/dev/shm", W_OK) == 0
        ? "/dev/shm/tavix2-export-bench-" + std::to_string(::getpid())
        : g_dir->File("out");
    return path;
}

// Finds the line that starts with field (rfind at position 0 is a prefix test) and parses the kB
// number after it; 0 if no line matches.
long StatusKb(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + std::strlen(field));
    return 0;
}

void RunCase(benchmark::State& state, const std::string& name, bool real, bool text, int mode)
{
    Trial& t = *g_trials[real ? 1 : 0];
    const std::string out = OutputPath();
    for (auto _ : state) {
        ::unlink(out.c_str());
        const auto start = std::chrono::steady_clock::now();
        const long rssBefore = StatusKb("VmRSS:");
        // With the peak reset to the current size, VmHWM afterwards minus rssBefore is the growth
        // the export itself caused.
        std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak to the current size
        // Mode 0 is the real export, mode 1 the to_chars baseline and mode 2 the snprintf
        // baseline.
        if (mode == 0) {
            const uint64_t size = (text ? t.doc->ExportText(out) : t.doc->ExportDst(out)).Bytes();
            state.counters["MB"] = static_cast<double>(size) / 1e6;
            g_extraKb[name] = StatusKb("VmHWM:") - rssBefore;
        } else if (real) {
            Baseline<float>(*t.doc, out, text, mode == 2);
        } else {
            Baseline<int16_t>(*t.doc, out, text, mode == 2);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        double& best = g_seconds[name];
        // Keeps the fastest iteration; 0 marks a name with no time yet.
        best = best == 0.0 ? seconds : std::min(best, seconds);
    }
    ::unlink(out.c_str());
}

void Register()
{
    const char* modes[] = {"export", "to_chars", "snprintf"};
    // Within each data type and format, to_chars runs first, then the export, then snprintf.
    const int order[] = {1, 0, 2};
    for (bool real : {false, true})
        for (bool text : {false, true})
            for (int mode : order) {
                const std::string name = std::string(real ? "real/" : "int/") + (text ? "text/" : "dst/") + modes[mode];
                benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& s) { RunCase(s, name, real, text, mode); })
                    ->Iterations(3)
                    ->Unit(benchmark::kMillisecond);
            }
}

void PrintRatios()
{
    for (int real = 0; real < 2; ++real) {
        const CC3d& r = g_trials[real]->doc->m_reader;
        // Sample bytes are channels × samples per channel × 4 for real or 2 for integer data.
        const double bytes = static_cast<double>(r.m_analog.size()) * r.m_analog[0].m_pSamples.Size() * (real ? 4 : 2);
        std::printf("%s trial: %.1f MB of samples\n", real ? "real" : "integer", bytes / 1e6);
    }
    std::printf("\nRatios from this run (best export time / best baseline time):\n");
    for (const char* data : {"int", "real"})
        for (const char* format : {"dst", "text"}) {
            const std::string base = std::string(data) + "/" + format + "/";
            // A case left out by a filter reads 0 here, so its ratios print as 0, inf or nan.
            const double exportTime = g_seconds[base + "export"];
            std::printf("  %-10s export / to_chars %.2f   export / snprintf %.2f   peak memory beyond the samples %ld KiB\n",
                        (base.substr(0, base.size() - 1)).c_str(), exportTime / g_seconds[base + "to_chars"],
                        exportTime / g_seconds[base + "snprintf"], g_extraKb[base + "export"]);
        }
}

}  // namespace

int main(int argc, char** argv)
{
    CTempDir dir;
    g_dir = &dir;
    g_trials[0] = MakeTrial(false);
    g_trials[1] = MakeTrial(true);
    Register();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintRatios();
    // Destroys the documents while dir still exists; the global trials would otherwise outlive it.
    g_trials[0].reset();
    g_trials[1].reset();
    return 0;
}
