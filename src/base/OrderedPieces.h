#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

class CTextSink;

// Renders the pieces 0 .. count - 1 of one text on the shared worker pool's threads
// (HelperThreads in ParallelFor.h tells how many) and hands each one's bytes to `take`
// on the calling thread, in order. Workers run at most a few pieces ahead of `take`, so
// the memory held stays a few pieces however long the text is. `render` may run on any
// thread and must only read shared state; `take` runs on the calling thread alone. A
// false from `take` ends the run early, and the call returns false; an exception thrown
// by `render` or `take` comes out of the call once every worker has stopped. With one
// processor, one piece, or the pool held by another run, all runs on the caller.
using PieceRender = std::function<void(uint64_t piece, CTextSink& sink)>;
using PieceTake = std::function<bool(uint64_t piece, std::string_view bytes)>;

bool RunOrderedPieces(uint64_t count, const PieceRender& render, const PieceTake& take);
