/*
 * Tests three parallel helpers. RunOrderedPieces renders numbered pieces into CTextSink buffers
 * and hands their bytes to a take callback on the calling thread, in index order; it stops on a
 * false from take or on an exception from render. RunParallelFor runs an item callback once per
 * index with a worker number, and it also stops on a false or an exception. CWorkerPool runs a
 * body once per helper thread and starts nothing while an earlier run still holds it.
 */
#include "base/OrderedPieces.h"
#include "base/ParallelFor.h"
#include "base/TextSink.h"
#include "base/WorkerPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Pieces of different lengths that finish out of order: piece i is its number written
// i % 7 + 1 times, and every third piece takes longer.
void RenderNumbered(uint64_t i, CTextSink& sink)
{
    // Every third piece sleeps, so later pieces often finish first and the ordering is put to
    // work.
    if (i % 3 == 0)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    for (uint64_t k = 0; k <= i % 7; ++k) {
        sink.WriteUInt(i);
        sink.Write('\n');
    }
}

// Builds the expected text, in which the sink's '\n' comes out as "\r\n"; for example, count 2
// gives "0\r\n1\r\n1\r\n".
std::string Numbered(uint64_t count)
{
    std::string text;
    for (uint64_t i = 0; i < count; ++i)
        for (uint64_t k = 0; k <= i % 7; ++k)
            text += std::to_string(i) + "\r\n";
    return text;
}

}  // namespace

TEST(OrderedPieces, PiecesReachTheCallerInOrderWithTheirOwnBytes)
{
    // With 0 pieces the run must still report done and produce no bytes.
    for (const uint64_t count : {0u, 1u, 2u, 17u, 1000u}) {
        std::string text;
        uint64_t expected = 0;
        const bool done = RunOrderedPieces(count, RenderNumbered, [&](uint64_t i, std::string_view bytes) {
            EXPECT_EQ(i, expected++);
            text += bytes;
            return true;
        });
        EXPECT_TRUE(done) << count;
        EXPECT_EQ(text, Numbered(count)) << count;
    }
}

TEST(OrderedPieces, TakeRunsOnTheCallingThread)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> elsewhere{0};
    RunOrderedPieces(200, RenderNumbered, [&](uint64_t, std::string_view) {
        elsewhere += std::this_thread::get_id() != caller;
        return true;
    });
    EXPECT_EQ(elsewhere, 0);
}

TEST(OrderedPieces, AFalseFromTakeEndsTheRunWithFewPiecesRenderedAhead)
{
    std::atomic<uint64_t> rendered{0};
    uint64_t taken = 0;
    const bool done = RunOrderedPieces(
        100000, [&](uint64_t i, CTextSink& sink) { ++rendered; RenderNumbered(i, sink); },
        [&](uint64_t i, std::string_view) {
            ++taken;
            // take accepts pieces 0 to 39 and returns false at piece 40, so it is called 41 times.
            return i < 40;
        });
    EXPECT_FALSE(done);
    EXPECT_EQ(taken, 41u);
    // Rendering must stay fewer than 41 + 64 pieces, so it cannot run far ahead of take.
    EXPECT_LT(rendered.load(), 41u + 64u);  // the window, not the whole run
}

TEST(OrderedPieces, AnExceptionFromRenderComesOutAfterTheEarlierPieces)
{
    uint64_t taken = 0;
    EXPECT_THROW(RunOrderedPieces(
                     500,
                     [](uint64_t i, CTextSink& sink) {
                         if (i == 37)
                             throw std::runtime_error("broken piece");
                         RenderNumbered(i, sink);
                     },
                     [&](uint64_t, std::string_view) { return ++taken, true; }),
                 std::runtime_error);
    // The exception from piece 37 comes out only after pieces 0 to 36, 37 in all, were taken.
    EXPECT_EQ(taken, 37u);
}

TEST(ParallelFor, EveryItemRunsOnceOnAWorkerOfItsOwnIndex)
{
    for (const uint64_t count : {0u, 1u, 3u, 10000u}) {
        std::vector<std::atomic<int>> runs(count);
        std::atomic<bool> badWorker{false};
        // Worker numbers must stay below HelperThreads(count) + 1.
        const unsigned workers = HelperThreads(count) + 1;
        EXPECT_TRUE(RunParallelFor(count, [&](unsigned worker, uint64_t item) {
            badWorker = badWorker || worker >= workers;
            // Each item's counter must end at exactly 1.
            ++runs[item];
            return true;
        }));
        for (uint64_t i = 0; i < count; ++i)
            EXPECT_EQ(runs[i], 1) << "item " << i << " of " << count;
        EXPECT_FALSE(badWorker);
    }
}

TEST(ParallelFor, AFalseOrAnExceptionStopsTheRun)
{
    std::atomic<uint64_t> started{0};
    // The comma expression counts the start, then returns false for item 10; the run must end
    // before all million items start.
    EXPECT_FALSE(RunParallelFor(1000000, [&](unsigned, uint64_t item) { return ++started, item != 10; }));
    EXPECT_LT(started.load(), 1000000u);
    EXPECT_THROW(RunParallelFor(1000, [](unsigned, uint64_t item) -> bool {
                     if (item == 500)
                         throw std::runtime_error("broken item");
                     return true;
                 }),
                 std::runtime_error);
}

TEST(WorkerPool, RunsTheBodyOncePerWorkerAndKeepsItsThreadsForTheNextRun)
{
    CWorkerPool pool;
    // The same pool runs again with 3, 1 and 5 helpers; Start returns the number started, and
    // workers are numbered 1 to helpers.
    for (const unsigned helpers : {3u, 1u, 5u}) {
        std::mutex mutex;
        std::vector<unsigned> workers;
        std::vector<std::thread::id> threads;
        ASSERT_EQ(pool.Start(helpers, [&](unsigned worker) {
            const std::lock_guard lock(mutex);
            workers.push_back(worker);
            threads.push_back(std::this_thread::get_id());
        }), helpers);
        pool.Join();
        std::sort(workers.begin(), workers.end());
        std::vector<unsigned> expected(helpers);
        std::iota(expected.begin(), expected.end(), 1u);
        EXPECT_EQ(workers, expected);
        std::sort(threads.begin(), threads.end());
        // After sorting, unique finding no neighbours with the same id means no thread ran two
        // workers.
        EXPECT_EQ(std::unique(threads.begin(), threads.end()), threads.end()) << "one thread per worker";
    }
}

TEST(WorkerPool, ARunWhileAnotherHoldsThePoolRunsNothing)
{
    CWorkerPool pool;
    std::atomic<bool> release{false};
    // This run spins until release is set, so it keeps holding the pool.
    ASSERT_EQ(pool.Start(2, [&](unsigned) {
        while (!release)
            std::this_thread::yield();
    }), 2u);
    std::atomic<int> ran{0};
    // A Start made while the pool is held returns 0 and never runs its body; after Join, Start
    // works again.
    EXPECT_EQ(pool.Start(2, [&](unsigned) { ++ran; }), 0u);
    release = true;
    pool.Join();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(pool.Start(2, [&](unsigned) { ++ran; }), 2u);
    pool.Join();
    EXPECT_EQ(ran, 2);
}
