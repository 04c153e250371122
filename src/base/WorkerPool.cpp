/*
 * Keeps a growing set of threads that sleep on m_work between runs. Start publishes a body and a
 * new run number, and the first n threads run it. Join waits for m_nRunning to reach zero, then
 * frees the pool for the next Start.
 */
#include "base/WorkerPool.h"

#include <algorithm>
#include <system_error>

CWorkerPool& CWorkerPool::Shared()
{
    static CWorkerPool pool;
    return pool;
}

CWorkerPool::~CWorkerPool()
{
    {
        std::lock_guard lock(m_mutex);
        m_bQuit = true;
    }
    m_work.notify_all();
    for (std::thread& t : m_threads)
        t.join();
}

unsigned CWorkerPool::Start(unsigned helpers, std::function<void(unsigned worker)> body)
{
    std::unique_lock lock(m_mutex);
    if (m_bBusy || helpers == 0)
        return 0;
    try {
        while (m_threads.size() < helpers)
            m_threads.emplace_back([this, index = static_cast<unsigned>(m_threads.size()), run = m_nRun] {
                Loop(index, run);
            });
    } catch (const std::system_error&) {
        // Fewer threads do the run.
    }
    // If thread creation failed, the threads already made do the run; with none at all, 0 is
    // returned and the pool stays free.
    const unsigned taking = std::min<unsigned>(helpers, static_cast<unsigned>(m_threads.size()));
    if (taking == 0)
        return 0;
    m_bBusy = true;
    m_body = std::move(body);
    m_nTaking = taking;
    m_nRunning = taking;
    ++m_nRun;
    lock.unlock();
    m_work.notify_all();
    return taking;
}

void CWorkerPool::Join()
{
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return m_nRunning == 0; });
    m_body = nullptr;
    m_bBusy = false;
}

// done is the last run started before the thread: it takes part in the ones after it.
void CWorkerPool::Loop(unsigned index, uint64_t done)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Threads at or past m_nTaking sit out this run, and done keeps a thread from running the
        // same run twice.
        m_work.wait(lock, [&] { return m_bQuit || (m_nRun != done && index < m_nTaking); });
        if (m_bQuit)
            return;
        done = m_nRun;
        lock.unlock();
        // Passing index + 1 leaves worker 0 to the caller. m_body is read unlocked because Join
        // clears it only after every body has returned.
        m_body(index + 1);
        lock.lock();
        if (--m_nRunning == 0)
            m_done.notify_all();
    }
}
