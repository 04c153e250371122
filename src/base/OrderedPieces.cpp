#include "base/OrderedPieces.h"

#include "base/ParallelFor.h"
#include "base/TextSink.h"
#include "base/WorkerPool.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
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
using Slots = std::vector<std::unique_ptr<Slot>>;

// Slots outlive their run, so the next run finds their memory in place.
class CSpareSlots {
public:
    Slots Take(std::size_t count)
    {
        std::lock_guard lock(m_mutex);
        Slots slots;
        while (slots.size() < count && !m_spare.empty()) {
            slots.push_back(std::move(m_spare.back()));
            m_spare.pop_back();
        }
        while (slots.size() < count)
            slots.push_back(std::make_unique<Slot>());
        return slots;
    }
    void Give(Slots slots)
    {
        for (std::unique_ptr<Slot>& slot : slots) {
            slot->sink.Clear();
            slot->ready = false;
            slot->error = nullptr;
        }
        std::lock_guard lock(m_mutex);
        for (std::unique_ptr<Slot>& slot : slots)
            m_spare.push_back(std::move(slot));
    }

private:
    std::mutex m_mutex;
    Slots m_spare;
};

CSpareSlots& SpareSlots()
{
    static CSpareSlots spare;
    return spare;
}

// Piece i goes to slot i % slots; a worker may start it once the piece that held the
// slot before has been taken.
class COrderedRun {
public:
    COrderedRun(uint64_t count, unsigned workers, const PieceRender& render)
        : m_nCount(count), m_render(render), m_slots(SpareSlots().Take(workers * kSlotsPerWorker))
    {
    }
    // The workers that could be started on the pool's threads.
    unsigned Start(unsigned workers)
    {
        m_nWorkers = CWorkerPool::Shared().Start(workers, [this](unsigned) { Work(); });
        return m_nWorkers;
    }
    ~COrderedRun()
    {
        {
            std::lock_guard lock(m_mutex);
            m_bStop = true;
        }
        m_slotFree.notify_all();
        if (m_nWorkers > 0)
            CWorkerPool::Shared().Join();
        SpareSlots().Give(std::move(m_slots));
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
    Slots m_slots;
    unsigned m_nWorkers = 0;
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
