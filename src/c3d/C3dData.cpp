#include "c3d/C3d.h"

#include "base/ByteReader.h"
#include "base/FileRead.h"
#include "base/FileErrorText.h"
#include "base/NumberFormat.h"
#include "base/SafeMath.h"
#include "base/LogPort.h"
#include "base/ParallelFor.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <unistd.h>

namespace {

constexpr uint64_t kMaxSampleBytes = uint64_t{2} << 30;
// A truncated file may lack at most its own size (plus this) of claimed frames.
constexpr uint64_t kMissingSlack = uint64_t{16} << 20;
// Scratch per reading thread: small enough to stay in its cache.
constexpr size_t kChunkBytes = size_t{256} << 10;
// Frames one reading thread takes at a time, chunk by chunk.
constexpr size_t kJobFrames = 4096;
constexpr uint32_t kNoneMissing = UINT32_MAX;

const char kNoMemory[] = "Not Enough Memory to Read Data";

// What one reading thread decodes a block of frames in.
template <class T> struct ReadScratch {
    std::unique_ptr<uint8_t[]> raw;
    std::unique_ptr<T[]> block;
};

template <class T> T* Values(CSampleBuffer& b);
template <> int16_t* Values<int16_t>(CSampleBuffer& b) { return b.Ints(); }
template <> float* Values<float>(CSampleBuffer& b) { return b.Reals(); }

void Decode(ProcessorFormat format, const uint8_t* src, int16_t* dest, size_t count)
{
    CByteReader::DecodeWords(format, src, dest, count);
}

void Decode(ProcessorFormat format, const uint8_t* src, float* dest, size_t count)
{
    CByteReader::DecodeReals(format, src, dest, count);
}

}  // namespace

struct C3dFrameLayout {
    uint32_t frames = 0;
    size_t points = 0;
    size_t channels = 0;
    size_t samples = 0;
    size_t frameValues = 0;  // 4 x points + analog values per frame
    size_t frameBytes = 0;
    uint64_t dataStart = 0;
};

namespace {

// Frames first..first + count - 1 of the decoded block go to their buffers.
template <class T>
void Scatter(const C3dFrameLayout& l, const T* block, uint32_t first, size_t count,
             std::vector<CVideo>& points, std::vector<CAnalog>& analog)
{
    for (size_t p = 0; p < l.points; ++p) {
        T* dest = Values<T>(points[p].m_pSamples) + size_t{first} * 4;
        for (size_t k = 0; k < count; ++k)
            std::memcpy(dest + 4 * k, block + k * l.frameValues + 4 * p, 4 * sizeof(T));
    }
    const size_t analogStart = 4 * l.points;
    for (size_t c = 0; c < l.channels; ++c) {
        T* dest = Values<T>(analog[c].m_pSamples) + size_t{first} * l.samples;
        for (size_t k = 0; k < count; ++k) {
            const T* frame = block + k * l.frameValues + analogStart + c;
            for (size_t s = 0; s < l.samples; ++s)
                dest[k * l.samples + s] = frame[s * l.channels];
        }
    }
}

}  // namespace

bool CC3d::ReadIntData()
{
    return AllocateData() && ReadFrames<int16_t>(Layout());
}

bool CC3d::ReadFloatData()
{
    return AllocateData() && ReadFrames<float>(Layout());
}

// Sizes are worked out in 64 bits and checked against the cap and against what the
// file holds before anything is allocated.
bool CC3d::AllocateData()
{
    if (m_nPoints == 0 && m_nAnalogChannels == 0) {
        m_bDataAllocated = 1;
        return true;
    }
    if (m_nDataBlock == 0) {
        Report("[CC3d::GetFileHeader()] Error reading data from file");
        return false;
    }
    const int64_t frames = int64_t{m_nLastFrame} - int64_t{m_nFirstFrame} + 1;
    const uint64_t valueSize = m_bIntFormat ? 2 : 4;
    uint64_t sampleValues = 0, sampleBytes = 0, claimedBytes = 0;
    const uint64_t perFrame = 4 * uint64_t{m_nPoints} + uint64_t{m_nAnalogChannels} * m_nAnalogSamples;
    const uint64_t filePerFrame = (4 * uint64_t{m_nPoints} + m_nAnalogPerFrame) * valueSize;
    const uint64_t dataStart = (m_nDataBlock - uint64_t{1}) * kBlockSize;
    const uint64_t present = m_nFileSize > dataStart ? m_nFileSize - dataStart : 0;
    const bool sized = frames > 0 && safemath::MulU64(perFrame, frames, sampleValues) &&
                       safemath::MulU64(sampleValues, valueSize, sampleBytes) &&
                       safemath::MulU64(filePerFrame, frames, claimedBytes);
    if (!sized || sampleBytes > kMaxSampleBytes ||
        (claimedBytes > present && claimedBytes - present > m_nFileSize + kMissingSlack)) {
        Report(kNoMemory);
        return false;
    }
    // Frames the file lacks read as 0: their buffers come zeroed from the allocator and
    // the read leaves them alone.
    const bool zeroed = claimedBytes > present;
    const auto allocate = [&](CSampleBuffer& buffer, size_t count) {
        if (zeroed)
            buffer.Allocate(m_bIntFormat != 0, count);
        else
            buffer.AllocateForOverwrite(m_bIntFormat != 0, count);
    };
    try {
        m_points.resize(m_nPoints);
        for (CVideo& point : m_points)
            allocate(point.m_pSamples, static_cast<size_t>(frames) * 4);
        m_analog.resize(m_nAnalogChannels);
        for (CAnalog& channel : m_analog)
            allocate(channel.m_pSamples, static_cast<size_t>(frames) * m_nAnalogSamples);
    } catch (const std::bad_alloc&) {
        FreeData();
        Report(kNoMemory);
        return false;
    }
    m_bDataAllocated = 1;
    return true;
}

C3dFrameLayout CC3d::Layout() const
{
    C3dFrameLayout l;
    l.frames = GetFrameCount();
    l.points = m_nPoints;
    l.channels = m_nAnalogChannels;
    l.samples = m_nAnalogSamples;
    l.frameValues = 4 * l.points + m_nAnalogPerFrame;
    l.frameBytes = l.frameValues * (m_bIntFormat ? 2 : 4);
    l.dataStart = (m_nDataBlock - uint64_t{1}) * kBlockSize;
    return l;
}

// The frames the file holds at least in part; those after them lie wholly past its end.
uint32_t CC3d::FramesPresent(const C3dFrameLayout& l) const
{
    if (m_nFileSize <= l.dataStart || l.frameBytes == 0)
        return 0;
    const uint64_t bytes = m_nFileSize - l.dataStart;
    return static_cast<uint32_t>(std::min<uint64_t>(l.frames, (bytes + l.frameBytes - 1) / l.frameBytes));
}

// Blocks of frames are read, decoded and scattered to their buffers on several threads,
// each with scratch memory of its own, up to the end of the file; bytes the file does
// not hold read as zeros, and one log line, also shown as a notice, names the frames
// concerned.
template <class T> bool CC3d::ReadFrames(const C3dFrameLayout& l)
{
    if (l.points == 0 && l.channels == 0)
        return true;
    const uint32_t present = FramesPresent(l);
    const size_t chunkFrames =
        std::min<size_t>(present, std::max<size_t>(1, kChunkBytes / std::max<size_t>(1, l.frameBytes)));
    // Each job covers whole runs of pages of every buffer: threads sharing a page slow
    // each other down, its first writes most of all.
    const size_t jobFrames = std::max<size_t>(1, kJobFrames / std::max<size_t>(1, chunkFrames)) * chunkFrames;
    const uint64_t jobs = chunkFrames == 0 ? 0 : (present + jobFrames - 1) / jobFrames;
    std::vector<ReadScratch<T>> scratch;
    try {
        scratch.resize(HelperThreads(jobs) + 1);
        for (ReadScratch<T>& s : scratch) {
            s.raw = std::make_unique_for_overwrite<uint8_t[]>(chunkFrames * l.frameBytes);
            s.block = std::make_unique_for_overwrite<T[]>(chunkFrames * l.frameValues);
        }
    } catch (const std::bad_alloc&) {
        Report(kNoMemory);
        return false;
    }
    const auto format = static_cast<ProcessorFormat>(m_nProcessor);
    std::mutex mutex;
    uint32_t firstMissing = present < l.frames ? present : kNoneMissing;
    uint64_t failedJob = UINT64_MAX;
    int failure = 0;
    const auto readChunk = [&](ReadScratch<T>& s, uint32_t f) {
        const size_t count = std::min<size_t>(chunkFrames, present - f);
        const size_t want = count * l.frameBytes;
        size_t got = 0;
        if (!ReadFileAt(m_nFile, l.dataStart + uint64_t{f} * l.frameBytes, s.raw.get(), want, got))
            return false;
        if (got < want) {
            got -= got % sizeof(T);  // a value cut by the end of the file reads as 0 too
            std::memset(s.raw.get() + got, 0, want - got);
            const std::lock_guard lock(mutex);
            firstMissing = std::min(firstMissing, f + static_cast<uint32_t>(got / l.frameBytes));
        }
        Decode(format, s.raw.get(), s.block.get(), count * l.frameValues);
        Scatter<T>(l, s.block.get(), f, count, m_points, m_analog);
        return true;
    };
    const bool read = RunParallelFor(jobs, [&](unsigned worker, uint64_t job) {
        const uint64_t end = std::min<uint64_t>(present, (job + 1) * jobFrames);
        for (uint64_t f = job * jobFrames; f < end; f += chunkFrames) {
            if (!readChunk(scratch[worker], static_cast<uint32_t>(f))) {
                const int error = errno;
                const std::lock_guard lock(mutex);
                if (job < failedJob) {
                    failedJob = job;
                    failure = error;
                }
                return false;
            }
        }
        return true;
    });
    if (!read) {
        Report(GetFileErrorText(FileErrorCauseFromErrno(failure)));
        return false;
    }
    if (firstMissing != kNoneMissing)
        ReportMissingFrames(firstMissing, l.frames);
    return true;
}

void CC3d::ReportMissingFrames(uint32_t firstMissing, uint32_t frames) const
{
    m_log.LogWarningIn(m_strFilePath, "Frames " + numfmt::UInt(uint64_t{m_nFirstFrame} + firstMissing) + " to " +
                                          numfmt::UInt(uint64_t{m_nFirstFrame} + frames - 1) +
                                          " lie past the end of the file and read as 0");
}
