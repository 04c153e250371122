/*
 * Reads frames of 16-bit words by giving ReadFrameChunks a callback that decodes each word, shifts
 * it and scatters the channels into dest.
 */
#include "analog/InterleavedFrames.h"

#include <cstring>

FramesRead ReadInterleavedFrames(const CFileSource& file, const FramePlacement& placement, uint64_t frames,
                                 std::span<int16_t* const> dest, int shift)
{
    const auto scatter = [&](const uint8_t* raw, uint64_t first, size_t count, const auto& at) {
        ScatterChannels(raw, count, at, dest, first, [shift](const uint8_t* bytes) {
            int16_t word;
            std::memcpy(&word, bytes, sizeof word);
            return static_cast<int16_t>(word >> shift);
        });
        return true;
    };
    // A frame is 2 bytes per channel, so 4 channel buffers make an 8-byte frame.
    return ReadFrameChunks(file, placement, frames, 2 * dest.size(), scatter);
}
