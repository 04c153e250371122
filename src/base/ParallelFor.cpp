/*
 * Spreads one job's items over the calling thread and borrowed pool threads. Each thread takes the
 * next item from a shared atomic counter until the items run out or a job asks to stop. The caller
 * works as worker 0 and the pool threads as 1..n. The first exception is kept and rethrown by
 * Finish once every thread has joined.
 */
#include "base/ParallelFor.h"

#include "base/ProcessorCount.h"
#include "base/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>

namespace {

constexpr unsigned kMaxHelpers = 8;

// The items go out one at a time from a shared counter.
class CParallelRun {
public:
    CParallelRun(uint64_t count, const std::function<bool(unsigned, uint64_t)>& job) : m_nCount(count), m_job(job) {}

    void Work(unsigned worker)
    {
        try {
            // The fetch-and-increment gives each item to exactly one thread, and an item fetched
            // after a stop is skipped rather than run.
            for (uint64_t item = m_nNext++; item < m_nCount && !m_bStop; item = m_nNext++)
                if (!m_job(worker, item))
                    m_bStop = true;
        } catch (...) {
            std::lock_guard lock(m_mutex);
            // Only the first exception is kept; setting the stop keeps the other threads from
            // starting new items.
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
    // Read once: callers size scratch memory by the count the run later uses.
    static const auto processors = static_cast<unsigned>(UsableProcessorCount());
    if (items < 2 || processors < 2)
        return 0;
    // One processor is left free beside the caller's, with at least one helper: 2 processors give
    // 1 and 4 give 2, while 2 items allow at most 1 helper.
    const unsigned spare = std::max(1u, processors - 2);
    return static_cast<unsigned>(std::min<uint64_t>({spare, kMaxHelpers, items - 1}));
}

bool RunParallelFor(uint64_t count, const std::function<bool(unsigned worker, uint64_t item)>& job)
{
    CParallelRun run(count, job);
    CWorkerPool& pool = CWorkerPool::Shared();
    const unsigned helpers = pool.Start(HelperThreads(count), [&run](unsigned worker) { run.Work(worker); });
    run.Work(0);
    // Join must come before run goes out of scope, because the pool threads hold a reference to
    // it.
    if (helpers > 0)
        pool.Join();
    return run.Finish();
}
