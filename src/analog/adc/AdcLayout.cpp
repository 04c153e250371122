#include "analog/adc/AdcLayout.h"

#include "analog/InterleavedFrames.h"
#include "base/FileSource.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <span>

namespace {

constexpr size_t kHeaderSize = 10;
constexpr int kRsxPaddings[] = {0, 2, 4, 6, 8};

using Header = std::array<uint8_t, kHeaderSize>;

int16_t WordAt(const uint8_t* bytes)
{
    return static_cast<int16_t>(bytes[0] | bytes[1] << 8);
}

int16_t Word(const Header& header, int index)
{
    return WordAt(header.data() + 2 * index);
}

// Reads the header at offset into header; true when all ten bytes came back.
bool ReadHeader(CFileSource& file, uint64_t offset, Header& header)
{
    file.Seek(offset);
    return file.Read(header.data(), header.size()) == header.size();
}

uint64_t SampleBytes(const AdcLayout& layout)
{
    return 2 * static_cast<uint64_t>(layout.m_nChannels);
}

// Notes a record whose header begins at offset; false once the frame count is full,
// which marks the file as holding more records.
bool AddRecord(AdcLayout& layout, uint64_t offset)
{
    if (layout.m_records.size() == kMaxAdcFrames) {
        layout.m_bMoreRecords = true;
        return false;
    }
    layout.m_records.push_back(offset + kHeaderSize);
    return true;
}

// How many records follow each other from offset on, stride bytes apart, each with a
// whole header that begins with the channel count; at most limit. The headers are read
// in large blocks on the worker pool, the samples between them with them.
uint64_t CountRecordsInBlock(CFileSource& file, AdcLayout& layout, uint64_t offset, uint64_t limit)
{
    if (offset > file.Size() || file.Size() - offset < kHeaderSize)
        return 0;
    const uint64_t stride = layout.m_nRecordSize;
    const uint64_t headers = std::min(limit, (file.Size() - offset - kHeaderSize) / stride + 1);
    std::mutex mutex;
    uint64_t firstOther = headers;
    const auto check = [&](const uint8_t* raw, uint64_t first, size_t count, const auto& at) {
        for (size_t k = 0; k < count; ++k)
            if (WordAt(raw + at(k)) != layout.m_nChannels) {
                const std::lock_guard lock(mutex);
                firstOther = std::min<uint64_t>(firstOther, first + k);
                break;
            }
        return true;
    };
    const FramesRead read = ReadFrameChunks(file, FramePlacement(offset, stride), headers, kHeaderSize, check);
    if (read.m_nError != 0 && layout.m_nReadError == 0)
        layout.m_nReadError = read.m_nError;
    return std::min(firstOther, read.m_nWhole);
}

// As CountRecordsInBlock, in blocks that start small and double, so a file whose records
// are broken by filler every few records reads each byte about once, not a block per run.
uint64_t CountRecordsInStep(CFileSource& file, AdcLayout& layout, uint64_t offset, uint64_t limit)
{
    uint64_t counted = 0;
    for (uint64_t block = 16; counted < limit; block *= 2) {
        const uint64_t want = std::min(block, limit - counted);
        const uint64_t found = CountRecordsInBlock(file, layout, offset + counted * layout.m_nRecordSize, want);
        counted += found;
        if (found < want || layout.m_nReadError != 0)
            break;
    }
    return counted;
}

// Notes the records from offset on, stride apart; false once the frame count is full.
bool AddRecordsInStep(AdcLayout& layout, uint64_t offset, uint64_t count)
{
    for (uint64_t r = 0; r < count; ++r)
        if (!AddRecord(layout, offset + r * layout.m_nRecordSize))
            return false;
    return true;
}

// One more record than the frame count holds tells that the file holds more.
uint64_t RecordsLeft(const AdcLayout& layout)
{
    return kMaxAdcFrames + 1 - layout.m_records.size();
}

void WalkVms(CFileSource& file, AdcLayout& layout)
{
    AddRecordsInStep(layout, 0, CountRecordsInStep(file, layout, 0, RecordsLeft(layout)));
}

// The padding is found by probing for the second record's header. The probe reuses the
// first header's bytes: a probe past the end leaves them, so a single record takes
// padding 0.
bool FindRsxRecordSize(CFileSource& file, AdcLayout& layout, Header probe)
{
    const uint64_t unpadded = kHeaderSize + SampleBytes(layout);
    for (const int padding : kRsxPaddings) {
        file.Seek(unpadded + padding);
        file.Read(probe.data(), probe.size());
        if (Word(probe, 0) == layout.m_nChannels) {
            layout.m_nRecordSize = unpadded + padding;
            return true;
        }
    }
    return false;
}

// Records in step are taken in one go; where the next header is not in its place, filler
// is skipped a byte at a time up to the next one.
void WalkRsx(CFileSource& file, AdcLayout& layout)
{
    Header header{};
    for (uint64_t offset = 0;;) {
        const uint64_t inStep = CountRecordsInStep(file, layout, offset, RecordsLeft(layout));
        if (!AddRecordsInStep(layout, offset, inStep) || layout.m_nReadError != 0)
            return;
        offset += inStep * layout.m_nRecordSize;
        bool whole = ReadHeader(file, offset, header);
        while (whole && Word(header, 0) != layout.m_nChannels)
            whole = ReadHeader(file, ++offset, header);
        if (!whole)
            return;
    }
}

}  // namespace

AdcScanResult ScanAdcFile(CFileSource& file, AdcLayout& layout)
{
    layout = AdcLayout{};
    Header first{};
    if (!ReadHeader(file, 0, first))
        return AdcScanResult::UnknownType;
    const int16_t variant = Word(first, 3);  // word 3: 0 VMS, 1 RSX
    layout.m_nChannels = Word(first, 0);     // word 0: channel count
    layout.m_nSamplesPerFrame = Word(first, 2);
    if ((variant != 0 && variant != 1) || layout.m_nChannels < 0)
        return AdcScanResult::UnknownType;
    layout.m_nVariant = static_cast<uint8_t>(variant);
    if (variant == 0) {
        layout.m_nRecordSize = kHeaderSize + SampleBytes(layout);
        WalkVms(file, layout);
        return AdcScanResult::Ok;
    }
    if (!FindRsxRecordSize(file, layout, first))
        return AdcScanResult::UnknownRsxRecordSize;
    WalkRsx(file, layout);
    return AdcScanResult::Ok;
}

uint32_t ReadAdcSamples(CFileSource& file, const AdcLayout& layout, const std::vector<int16_t*>& dest, int& error)
{
    const std::vector<uint64_t>& records = layout.m_records;
    const uint64_t sampleBytes = SampleBytes(layout);
    const auto cut = std::find_if(records.begin(), records.end(),
                                  [&](uint64_t at) { return at + sampleBytes > file.Size(); });
    const auto whole = static_cast<uint32_t>(cut - records.begin());
    // The walk's failure came first, and stands also when no record is whole.
    error = layout.m_nReadError;
    if (whole == 0)
        return 0;
    FramePlacement at(records[0], layout.m_nRecordSize);
    for (uint32_t r = 1; r < whole && at.m_offsets.empty(); ++r)
        if (records[r] != records[0] + r * layout.m_nRecordSize)
            at.m_offsets = std::span(records).first(whole);
    const FramesRead read = ReadInterleavedFrames(file, at, whole, dest);
    if (error == 0)
        error = read.m_nError;
    return static_cast<uint32_t>(read.m_nWhole);
}
