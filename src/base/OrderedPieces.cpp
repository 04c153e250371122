#include "base/OrderedPieces.h"

#include "base/ParallelFor.h"
#include "base/TextSink.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Pieces a worker may run ahead of the one taken next.
constexpr unsigned kSlotsPerWorker = 2;

bool RunInline(uint64_t count, const PieceRender& render, const PieceTake& take)
{
    CStringTextSink sink;
    for (uint64_t i = 0; i < count; ++i) {
        render(i, sink);
        if (!take(i, sink.Text()))
            return false;
        sink.Clear();
    }
    return true;
}

struct Slot {
    CStringTextSink sink;
    bool ready = false;
    std::exception_ptr error;
};

// Piece i goes to slot i % slots; a worker may start it once the piece that held the
// slot before has been taken.
class COrderedRun {
public:
    COrderedRun(uint64_t count, unsigned workers, const PieceRender& render)
        : m_nCount(count), m_render(render)
    {
        for (unsigned i = 0; i < workers * kSlotsPerWorker; ++i)
            m_slots.push_back(std::make_unique<Slot>());
    }
    // The workers that could be started: the system may refuse a thread.
    std::size_t Start(unsigned workers)
    {
        try {
            while (m_workers.size() < workers)
                m_workers.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
        }
        return m_workers.size();
    }
    ~COrderedRun()
    {
        {
            std::lock_guard lock(m_mutex);
            m_bStop = true;
        }
        m_slotFree.notify_all();
        for (std::thread& t : m_workers)
            t.join();
    }
    COrderedRun(const COrderedRun&) = delete;
    COrderedRun& operator=(const COrderedRun&) = delete;

    bool TakeAll(const PieceTake& take)
    {
        for (uint64_t i = 0; i < m_nCount; ++i) {
            Slot& slot = *m_slots[i % m_slots.size()];
            {
                std::unique_lock lock(m_mutex);
                m_pieceReady.wait(lock, [&] { return slot.ready; });
            }
            if (slot.error)
                std::rethrow_exception(slot.error);
            if (!take(i, slot.sink.Text()))
                return false;
            slot.sink.Clear();
            {
                std::lock_guard lock(m_mutex);
                slot.ready = false;
                ++m_nTaken;
            }
            m_slotFree.notify_one();
        }
        return true;
    }

private:
    void Work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_slotFree.wait(lock, [&] { return m_bStop || m_nNext >= m_nCount || m_nNext < m_nTaken + m_slots.size(); });
            if (m_bStop || m_nNext >= m_nCount)
                return;
            const uint64_t piece = m_nNext++;
            Slot& slot = *m_slots[piece % m_slots.size()];
            lock.unlock();
            try {
                m_render(piece, slot.sink);
                slot.sink.Flush();
            } catch (...) {
                slot.error = std::current_exception();
            }
            lock.lock();
            slot.ready = true;
            // Only the piece the caller takes next can end its wait.
            if (piece == m_nTaken)
                m_pieceReady.notify_one();
        }
    }

    const uint64_t m_nCount;
    const PieceRender& m_render;
    std::vector<std::unique_ptr<Slot>> m_slots;
    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_pieceReady;  // the caller waits for its next piece
    std::condition_variable m_slotFree;    // workers wait for room
    uint64_t m_nNext = 0;   // the next piece a worker starts
    uint64_t m_nTaken = 0;  // pieces handed to take
    bool m_bStop = false;
};

}  // namespace

bool RunOrderedPieces(uint64_t count, const PieceRender& render, const PieceTake& take)
{
    // The calling thread takes the pieces: its writes keep it busy.
    const unsigned workers = HelperThreads(count);
    if (workers == 0)
        return RunInline(count, render, take);
    COrderedRun run(count, workers, render);
    if (run.Start(workers) == 0)
        return RunInline(count, render, take);
    return run.TakeAll(take);
}
