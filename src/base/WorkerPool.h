#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads kept for the life of the process: parallel jobs borrow them instead of
// starting threads of their own, whose start took longer than a small job's work. One
// run at a time holds the pool.
class CWorkerPool {
public:
    // The process's pool; its threads start as runs first ask for them.
    static CWorkerPool& Shared();

    CWorkerPool() = default;
    ~CWorkerPool();
    CWorkerPool(const CWorkerPool&) = delete;
    CWorkerPool& operator=(const CWorkerPool&) = delete;

    // Runs body(1) .. body(n) on n pool threads, n at most helpers (fewer when the system
    // refuses a thread), and returns n; 0, running nothing, while another run holds the
    // pool. body must not throw. A run that started must be ended with Join.
    unsigned Start(unsigned helpers, std::function<void(unsigned worker)> body);
    // Waits until every body of the run has returned and frees the pool.
    void Join();

private:
    void Loop(unsigned index, uint64_t done);

    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_done;
    std::vector<std::thread> m_threads;
    std::function<void(unsigned)> m_body;
    uint64_t m_nRun = 0;       // counts the runs started
    unsigned m_nTaking = 0;    // threads 0 .. m_nTaking - 1 take part in the run
    unsigned m_nRunning = 0;   // of them, those still in the body
    bool m_bBusy = false;
    bool m_bQuit = false;
};
