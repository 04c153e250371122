// Locale-free number text against the C library and std::to_chars in the same run. The
// fixed-point cases print a table of nanoseconds per value and our time divided by each
// baseline's (below 1 is faster); the parse case has the counter "ratio_vs_libc".
#include "base/NumberFormat.h"

#include <benchmark/benchmark.h>

#include <array>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// 1000 values from (0 - 500) × 1.2345678 ≈ -617.28 up to about 616.05 in steps of about 1.2346,
// each with a small fractional part added.
std::vector<double> Values()
{
    std::vector<double> values;
    for (int i = 0; i < 1000; ++i)
        values.push_back((i - 500) * 1.2345678 + i * 1e-6);
    return values;
}

// Magnitudes spread evenly in logarithm over 0.001 to 100000, both signs.
std::vector<double> ExportMagnitudes()
{
    // The fixed seed gives the same 4096 values on every run, so results can be compared between
    // runs.
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> exponent(-3.0, 5.0);
    std::vector<double> values(4096);
    for (double& v : values)
        v = std::pow(10.0, exponent(random)) * (random() % 2 ? -1.0 : 1.0);
    return values;
}

// Runs both callables back to back in each iteration and sums their times apart; the counter is
// the ratio of the sums, and 0 if the libc time is 0.
template <class Ours, class Libc>
void Compare(benchmark::State& state, Ours ours, Libc libc)
{
    double oursTime = 0;
    double libcTime = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ours();
        const auto t1 = Clock::now();
        libc();
        const auto t2 = Clock::now();
        oursTime += std::chrono::duration<double>(t1 - t0).count();
        libcTime += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio_vs_libc"] = libcTime > 0 ? oursTime / libcTime : 0;
}

// kMethods is the count of methods and sizes the per-method arrays.
enum Method { kOurs, kOursWidth12, kToChars, kSnprintf, kSnprintfWidth12, kMethods };
const char* const kMethodNames[kMethods] = {"ours", "ours %12", "to_chars", "snprintf", "snprintf %12"};
// Filled when each FixedAgainstBaselines run ends and read by PrintTable.
std::map<int, std::array<double, kMethods>> g_nsPerValue;  // by precision

// One pass of a method over the values; returns the bytes written so nothing is dropped.
std::size_t Pass(Method method, const std::vector<double>& values, int precision)
{
    // Every method writes into this one buffer; the snprintf calls are bounded by its size.
    char buf[numfmt::kMaxChars];
    std::size_t bytes = 0;
    for (double v : values) {
        switch (method) {
        case kOurs: bytes += numfmt::FormatFixed(buf, v, precision); break;
        case kOursWidth12: bytes += numfmt::FormatFixed(buf, v, precision, 12); break;
        case kToChars:
            bytes += static_cast<std::size_t>(
                std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, precision).ptr - buf);
            break;
        case kSnprintf: bytes += static_cast<std::size_t>(std::snprintf(buf, sizeof buf, "%.*f", precision, v)); break;
        // The default branch is kSnprintfWidth12.
        default: bytes += static_cast<std::size_t>(std::snprintf(buf, sizeof buf, "%12.*f", precision, v)); break;
        }
        benchmark::DoNotOptimize(buf);
    }
    return bytes;
}

// The methods take turns inside each iteration, so they share the machine's state.
void FixedAgainstBaselines(benchmark::State& state)
{
    const int precision = static_cast<int>(state.range(0));
    const std::vector<double> values = ExportMagnitudes();
    std::array<double, kMethods> seconds{};
    for (auto _ : state) {
        // Each iteration runs all five methods in turn over the same 4096 values.
        for (int m = 0; m < kMethods; ++m) {
            const auto t0 = Clock::now();
            benchmark::DoNotOptimize(Pass(static_cast<Method>(m), values, precision));
            seconds[m] += std::chrono::duration<double>(Clock::now() - t0).count();
        }
    }
    std::array<double, kMethods>& ns = g_nsPerValue[precision];
    for (int m = 0; m < kMethods; ++m)
        ns[m] = seconds[m] * 1e9 / static_cast<double>(state.iterations() * values.size());
    state.counters["ours_vs_to_chars"] = ns[kOurs] / ns[kToChars];
    state.counters["ours_vs_snprintf"] = ns[kOurs] / ns[kSnprintf];
}

void ParseAgainstAtof(benchmark::State& state)
{
    std::vector<std::string> texts;
    // The texts to parse come from numfmt::Fixed at 6 decimals.
    for (double v : Values())
        texts.push_back(numfmt::Fixed(v, 6));
    Compare(
        state,
        [&] {
            for (const std::string& t : texts)
                benchmark::DoNotOptimize(numfmt::ParseDouble(t));
        },
        [&] {
            for (const std::string& t : texts)
                benchmark::DoNotOptimize(std::atof(t.c_str()));
        });
}

void PrintTable()
{
    // Empty when a filter left out FixedAgainstBaselines, so no table is printed.
    if (g_nsPerValue.empty())
        return;
    std::printf("\n%%.Nf per value over 0.001 to 100000, both signs (ns; ratio = ours / baseline):\n");
    std::printf("  %-4s", "N");
    for (const char* name : kMethodNames)
        std::printf(" %13s", name);
    std::printf("   ours/to_chars  ours/snprintf  ours%%12/snprintf%%12\n");
    // The map is ordered by precision, so the rows come out as 0, 3, 6 and 8.
    for (const auto& [precision, ns] : g_nsPerValue) {
        std::printf("  %-4d", precision);
        for (double t : ns)
            std::printf(" %13.1f", t);
        std::printf("   %13.2f  %13.2f  %19.2f\n", ns[kOurs] / ns[kToChars], ns[kOurs] / ns[kSnprintf],
                    ns[kOursWidth12] / ns[kSnprintfWidth12]);
    }
}

}  // namespace

// Each Arg is the precision, the number of decimals.
BENCHMARK(FixedAgainstBaselines)->Arg(0)->Arg(3)->Arg(6)->Arg(8);
BENCHMARK(ParseAgainstAtof);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintTable();
    benchmark::Shutdown();
    return 0;
}
