// Locale-free number text against the C library in the same run: the counter
// "ratio_vs_libc" is our time divided by the C library's (below 1 is faster).
#include "base/NumberFormat.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::vector<double> Values()
{
    std::vector<double> values;
    for (int i = 0; i < 1000; ++i)
        values.push_back((i - 500) * 1.2345678 + i * 1e-6);
    return values;
}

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

void FixedAgainstSnprintf(benchmark::State& state)
{
    const std::vector<double> values = Values();
    char buf[numfmt::kMaxChars];
    Compare(
        state,
        [&] {
            for (double v : values)
                benchmark::DoNotOptimize(numfmt::FormatFixed(buf, v, 6, 12));
        },
        [&] {
            for (double v : values)
                benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%12.6f", v));
        });
}

void ParseAgainstAtof(benchmark::State& state)
{
    std::vector<std::string> texts;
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

}  // namespace

BENCHMARK(FixedAgainstSnprintf);
BENCHMARK(ParseAgainstAtof);
BENCHMARK_MAIN();
