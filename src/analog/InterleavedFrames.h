#pragma once
#include "analog/FrameChunks.h"

#include <cstdint>
#include <span>

// Reads frames 0 .. frames - 1 of one little-endian 16-bit word per channel, channel 0
// first, into the channel buffers: dest[c] takes channel c's frames samples, each word
// shifted right by shift bits. Bytes the file does not hold read as 0.
FramesRead ReadInterleavedFrames(const CFileSource& file, const FramePlacement& placement, uint64_t frames,
                                 std::span<int16_t* const> dest, int shift = 0);
