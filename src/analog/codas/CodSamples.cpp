#include "analog/codas/Cod.h"

#include "base/FileErrorText.h"
#include "base/FileSource.h"
#include "base/NumberFormat.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint64_t kBlockFrames = 1024;
constexpr char kNoMemory[] = "Not Enough memory to read data";

}  // namespace

// Every buffer holds the frames the file has, not the ones its header claims; each
// value is written by ReadData.
bool CCod::AllocateData()
{
    if (m_nFrames == 0) {
        ReportError(kNoMemory);
        return false;
    }
    return CAnalogReader::AllocateData(static_cast<size_t>(m_nChannels), m_nFrames, true, kNoMemory);
}

// One block of whole frames; bytes a shrunken file no longer holds read as 0.
bool CCod::ReadBlock(CFileSource& file, std::vector<uint8_t>& block, size_t bytes)
{
    const size_t got = file.Read(block.data(), bytes);
    if (file.Failed()) {
        ReportError(GetFileErrorText(FileErrorCauseFromErrno(file.Error())));
        return false;
    }
    std::memset(block.data() + got, 0, bytes - got);
    return true;
}

// Frames of interleaved words, 1024 at a time; a word keeps its upper 14 bits.
bool CCod::ReadData(CFileSource& file)
{
    const uint64_t announced = CodAnnouncedFrames(m_header);
    if (m_nFrames < announced)
        Warn("The file holds " + numfmt::UInt(m_nFrames) + " of the " + numfmt::UInt(announced) +
             " frames its header announces");
    const size_t channels = static_cast<size_t>(m_nChannels);
    const size_t frameBytes = 2 * channels;
    std::vector<uint8_t> block(static_cast<size_t>(kBlockFrames) * frameBytes);
    std::vector<int16_t> words;
    file.Seek(Layout().m_nDataStart);
    for (uint64_t first = 0; first < m_nFrames; first += kBlockFrames) {
        const size_t frames = static_cast<size_t>(std::min<uint64_t>(kBlockFrames, m_nFrames - first));
        if (!ReadBlock(file, block, frames * frameBytes))
            return false;
        ScatterFrames(block.data(), static_cast<size_t>(first), frames, words, 2);
    }
    return true;
}
