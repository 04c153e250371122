// The long run of the %W.Nf comparison the unit tests make on a million cases: the same
// mix of cases against snprintf, 10^9 of them by default, spread over threads. Not part
// of CI; it takes minutes per thread.
//   FixedFormatSweep [cases] [threads] [seed]
#include "support/FixedCases.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace {

std::mutex g_printLock;
std::atomic<uint64_t> g_mismatches{0};

void Sweep(uint64_t seed, uint64_t cases)
{
    CFixedCaseSource source(seed);
    for (uint64_t i = 0; i < cases; ++i) {
        const FixedCase c = source.Next();
        const std::string ours = OursFixed(c);
        const std::string libc = PrintfFixed(c);
        if (ours == libc)
            continue;
        if (g_mismatches++ < 20) {
            const std::lock_guard<std::mutex> lock(g_printLock);
            std::printf("mismatch: %a %%%d.%df: ours \"%s\", snprintf \"%s\"\n", c.m_dValue, c.m_nWidth,
                        c.m_nPrecision, ours.c_str(), libc.c_str());
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const uint64_t cases = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000000ULL;
    const unsigned threads = argc > 2 ? static_cast<unsigned>(std::max(1L, std::atol(argv[2]))) : 4;
    const uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        const uint64_t share = cases / threads + (t < cases % threads ? 1 : 0);
        workers.emplace_back(Sweep, seed * 1000003 + t, share);
    }
    for (std::thread& w : workers)
        w.join();
    std::printf("%llu cases, %llu mismatches against snprintf\n", static_cast<unsigned long long>(cases),
                static_cast<unsigned long long>(g_mismatches.load()));
    return g_mismatches.load() == 0 ? 0 : 1;
}
