#pragma once
#include <cstdint>
#include <functional>

// Threads to start, besides the calling one, for a job of this many items: none for a
// single item or a single processor, else at most eight, leaving one processor beside
// the calling thread's to the rest of the system (which made the whole run faster).
// The processors are those of the affinity mask (UsableProcessorCount), counted at
// the first call.
unsigned HelperThreads(uint64_t items);

// Runs job(worker, item) for every item 0 .. count - 1 on the calling thread and up to
// HelperThreads(count) threads of the shared worker pool (none while another run holds
// it), in no fixed order; worker, below HelperThreads(count) + 1, names the thread, so a
// job can keep scratch memory per worker. Once a job
// returns false no further item starts and the call returns false; an exception from a
// job comes out of the call once every thread has stopped.
bool RunParallelFor(uint64_t count, const std::function<bool(unsigned worker, uint64_t item)>& job);
