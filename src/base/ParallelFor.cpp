#include "base/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kMaxHelpers = 8;

// The items go out one at a time from a shared counter.
class CParallelRun {
public:
    CParallelRun(uint64_t count, const std::function<bool(unsigned, uint64_t)>& job) : m_nCount(count), m_job(job) {}

    void Work(unsigned worker)
    {
        try {
            for (uint64_t item = m_nNext++; item < m_nCount && !m_bStop; item = m_nNext++)
                if (!m_job(worker, item))
                    m_bStop = true;
        } catch (...) {
            std::lock_guard lock(m_mutex);
            if (!m_error)
                m_error = std::current_exception();
            m_bStop = true;
        }
    }

    bool Finish() const
    {
        if (m_error)
            std::rethrow_exception(m_error);
        return !m_bStop;
    }

private:
    const uint64_t m_nCount;
    const std::function<bool(unsigned, uint64_t)>& m_job;
    std::atomic<uint64_t> m_nNext{0};
    std::atomic<bool> m_bStop{false};
    std::mutex m_mutex;
    std::exception_ptr m_error;
};

}  // namespace

unsigned HelperThreads(uint64_t items)
{
    const unsigned processors = std::thread::hardware_concurrency();
    if (items < 2 || processors < 2)
        return 0;
    const unsigned spare = std::max(1u, processors - 2);
    return static_cast<unsigned>(std::min<uint64_t>({spare, kMaxHelpers, items - 1}));
}

bool RunParallelFor(uint64_t count, const std::function<bool(unsigned worker, uint64_t item)>& job)
{
    CParallelRun run(count, job);
    std::vector<std::thread> helpers;
    try {
        for (unsigned i = 1; i <= HelperThreads(count); ++i)
            helpers.emplace_back([&run, i] { run.Work(i); });
    } catch (const std::system_error&) {
        // Fewer threads do the same work.
    }
    run.Work(0);
    for (std::thread& t : helpers)
        t.join();
    return run.Finish();
}
