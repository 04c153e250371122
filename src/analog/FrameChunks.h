#pragma once
#include "base/FileSource.h"
#include "base/ParallelFor.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <span>
#include <vector>

// Where the frames of an analog file lie: frame f's bytes start at m_nStart + f x
// m_nStride, or at m_offsets[f] where the file spaces its frames unevenly.
struct FramePlacement {
    explicit FramePlacement(uint64_t start, uint64_t stride = 0) : m_nStart(start), m_nStride(stride) {}

    uint64_t m_nStart = 0;
    uint64_t m_nStride = 0;               // bytes from one frame to the next; 0: back to back
    std::span<const uint64_t> m_offsets;  // every frame's start, when not empty
};

// What a read of frames found.
struct FramesRead {
    uint64_t m_nWhole = 0;   // frames from 0 on that the file held whole; 0 when the run stopped
    int m_nError = 0;        // errno of the first failed read, or 0
    bool m_bRefused = false;  // the decoder refused a frame; the others may be written or not
};

// Reads frames 0 .. frames - 1 of frameBytes bytes each in large blocks and has them
// decoded on the shared worker pool; bytes the file does not hold read as 0. Each
// thread takes runs of 4096 frames, so that no two threads write into one page of a
// buffer of 16-bit samples. decode(raw, first, count, at) gets frames first .. first +
// count - 1, frame first + k at raw + at(k), and returns false to refuse them, which
// ends the run.
template <class Decode>
FramesRead ReadFrameChunks(const CFileSource& file, const FramePlacement& placement, uint64_t frames,
                           size_t frameBytes, Decode decode);

// Stores sample(frame + 2c) of frames k = 0 .. count - 1, frame k at raw + at(k), as
// sample first + k of channel c: dest[c][first + k]. The channels go in tiles of a few:
// the buffers start on pages, so the places a frame's samples go share their cache set,
// and more of them than the cache has ways would evict each other at every frame.
template <class At, class Sample>
void ScatterChannels(const uint8_t* raw, size_t count, const At& at, std::span<int16_t* const> dest, uint64_t first,
                     Sample sample)
{
    constexpr size_t kTile = 8;
    for (size_t c0 = 0; c0 < dest.size(); c0 += kTile) {
        const size_t c1 = std::min(dest.size(), c0 + kTile);
        for (size_t k = 0; k < count; ++k) {
            const uint8_t* frame = raw + at(k);
            for (size_t c = c0; c < c1; ++c)
                dest[c][first + k] = sample(frame + 2 * c);
        }
    }
}

namespace framechunks {

// Bytes one thread reads at a time: small enough to stay in its cache while it decodes
// them.
constexpr size_t kChunkBytes = size_t{256} << 10;
// 8 KB of every buffer of words: whole pages, as the buffers start on a page.
constexpr uint64_t kRunFrames = 4096;

template <class Decode> class CRun {
public:
    CRun(const CFileSource& file, const FramePlacement& at, uint64_t frames, size_t frameBytes, Decode& decode)
        : m_file(file), m_at(at), m_nFrames(frames), m_nFrameBytes(frameBytes),
          m_nStride(at.m_nStride != 0 ? at.m_nStride : frameBytes),
          m_nScratchBytes(ScratchBytes(at, frames, frameBytes, m_nStride)),
          m_nJobFrames(kRunFrames * std::max<uint64_t>(1, kChunkBytes / (kRunFrames * m_nStride))), m_decode(decode)
    {
    }

    FramesRead Run()
    {
        const uint64_t jobs = (m_nFrames + m_nJobFrames - 1) / m_nJobFrames;
        std::vector<std::unique_ptr<uint8_t[]>> scratch;
        try {
            scratch.resize(HelperThreads(jobs) + 1);
            for (std::unique_ptr<uint8_t[]>& s : scratch)
                s = std::make_unique_for_overwrite<uint8_t[]>(m_nScratchBytes);
        } catch (const std::bad_alloc&) {
            return {0, ENOMEM, false};
        }
        m_result.m_nWhole = m_nFrames;
        RunParallelFor(jobs, [&](unsigned worker, uint64_t job) { return ReadJob(scratch[worker].get(), job); });
        // A stopped run leaves jobs unread, whose frames cannot count as whole.
        if (m_result.m_nError != 0 || m_result.m_bRefused)
            m_result.m_nWhole = 0;
        return m_result;
    }

private:
    // A chunk, or less where every frame asked for fits in less.
    static size_t ScratchBytes(const FramePlacement& at, uint64_t frames, size_t frameBytes, uint64_t stride)
    {
        if (!at.m_offsets.empty() || frames - 1 >= kChunkBytes / stride)
            return std::max(kChunkBytes, frameBytes);
        return static_cast<size_t>((frames - 1) * stride) + frameBytes;
    }

    uint64_t FrameStart(uint64_t f) const
    {
        return m_at.m_offsets.empty() ? m_at.m_nStart + f * m_nStride : m_at.m_offsets[f];
    }

    // The end of the frames from first on, before end, whose bytes fit the scratch.
    uint64_t ChunkEnd(uint64_t first, uint64_t end) const
    {
        if (m_at.m_offsets.empty())
            return first + std::min<uint64_t>(end - first, 1 + (m_nScratchBytes - m_nFrameBytes) / m_nStride);
        const uint64_t base = FrameStart(first);
        uint64_t last = first + 1;
        while (last < end && FrameStart(last) - base + m_nFrameBytes <= m_nScratchBytes)
            ++last;
        return last;
    }

    bool ReadJob(uint8_t* raw, uint64_t job)
    {
        const uint64_t end = std::min(m_nFrames, (job + 1) * m_nJobFrames);
        for (uint64_t first = job * m_nJobFrames; first < end;) {
            const uint64_t last = ChunkEnd(first, end);
            if (!ReadChunk(raw, job, first, last))
                return false;
            first = last;
        }
        return true;
    }

    bool ReadChunk(uint8_t* raw, uint64_t job, uint64_t first, uint64_t last)
    {
        const uint64_t base = FrameStart(first);
        const size_t want = static_cast<size_t>(FrameStart(last - 1) - base) + m_nFrameBytes;
        size_t got = 0;
        if (!m_file.ReadAt(base, raw, want, got)) {
            NoteError(job, errno);
            return false;
        }
        if (got < want) {
            std::memset(raw + got, 0, want - got);
            uint64_t whole = first;
            while (whole < last && FrameStart(whole) - base + m_nFrameBytes <= got)
                ++whole;
            const std::lock_guard lock(m_mutex);
            m_result.m_nWhole = std::min(m_result.m_nWhole, whole);
        }
        const size_t count = static_cast<size_t>(last - first);
        const bool taken = m_at.m_offsets.empty()
            ? m_decode(raw, first, count, [stride = m_nStride](size_t k) { return k * stride; })
            : m_decode(raw, first, count, [&](size_t k) { return static_cast<size_t>(FrameStart(first + k) - base); });
        if (!taken) {
            const std::lock_guard lock(m_mutex);
            m_result.m_bRefused = true;
        }
        return taken;
    }

    // The error of the earliest job that failed, as a front-to-back read would meet it.
    void NoteError(uint64_t job, int error)
    {
        const std::lock_guard lock(m_mutex);
        if (job < m_nFailedJob) {
            m_nFailedJob = job;
            m_result.m_nError = error != 0 ? error : EIO;
        }
    }

    const CFileSource& m_file;
    const FramePlacement& m_at;
    const uint64_t m_nFrames;
    const size_t m_nFrameBytes;
    const uint64_t m_nStride;
    const size_t m_nScratchBytes;
    const uint64_t m_nJobFrames;
    Decode& m_decode;
    std::mutex m_mutex;
    FramesRead m_result;
    uint64_t m_nFailedJob = UINT64_MAX;
};

}  // namespace framechunks

template <class Decode>
FramesRead ReadFrameChunks(const CFileSource& file, const FramePlacement& placement, uint64_t frames,
                           size_t frameBytes, Decode decode)
{
    if (frames == 0 || frameBytes == 0)
        return {frames, 0, false};
    return framechunks::CRun<Decode>(file, placement, frames, frameBytes, decode).Run();
}
