#include "analog/bts/Bts.h"

#include "base/FileSource.h"
#include "base/SafeMath.h"
#include "base/Ui.h"
#include "shell/Tavix2App.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr uint64_t kDataStart = 2 * CBts::kHeaderSize;
// Bytes per block of the data read, rounded down to whole frames.
constexpr size_t kBlockBytes = 64 * 1024;

}  // namespace

CBts::CBts(CLogPort& log, Ui* ui) : CAnalogReader(log), m_pUi(ui) {}

CBts::CBts(CTavix2App& app) : CBts(app, &app.GetUi()) {}

uint32_t CBts::GetFrameCount() const
{
    return m_bLoaded ? static_cast<uint32_t>(m_nFrames) : 0u;
}

bool CBts::ReadBtsFile()
{
    return ReadFrom([this](CFileSource& file) { return ReadContents(file); });
}

bool CBts::ReadContents(CFileSource& file)
{
    if (!ReadHeaders(file))
        return false;
    m_nFrames = WorkOutFrameCount();
    if (m_nFrames == -1) {
        ReportError("Start Time is Greater than End Time");
        return false;
    }
    if (!AllocateChannels(file.Size()))
        return false;
    {
        std::optional<CBusyScope> busy;
        if (m_pUi)
            busy.emplace(*m_pUi);
        if (!ReadData(file))
            return false;
    }
    CreateGroups();
    CreateParameters();
    return true;
}

// Both headers with one read from the start of the file.
bool CBts::ReadHeaders(CFileSource& file)
{
    std::array<uint8_t, 2 * kHeaderSize> heads{};
    file.Seek(0);
    const size_t got = file.Read(heads.data(), heads.size());
    std::copy_n(heads.begin(), kHeaderSize, m_firstHeader.begin());
    std::copy_n(heads.begin() + kHeaderSize, kHeaderSize, m_secondHeader.begin());
    if (got < kHeaderSize) {
        ReportError("Could not access the first Header of the file");
        return false;
    }
    if (got < heads.size()) {
        ReportError("Could not access the second Header of the file");
        return false;
    }
    return true;
}

// The times are single-precision sums as the recording software stores them; the
// product is taken in double, where a float would round 2299.99995 up to 2300.
int64_t CBts::WorkOutFrameCount() const
{
    const float span = GetEndTime() - GetStartTime();
    if (span < 0.0f)
        return -1;
    return safemath::TruncToInt64(static_cast<double>(GetRate()) * static_cast<double>(span));
}

// The counts are checked against the file before anything is allocated: a small file
// may claim billions of frames.
bool CBts::AllocateChannels(uint64_t fileSize)
{
    const int channels = GetStoredChannelCount();
    if (channels < 0 || channels > kSlots)
        return false;
    if ((channels > 0 && m_nFrames == 0) || m_nFrames < 0) {
        ReportError("Not Enough Memory");
        return false;
    }
    if (!DataFits(fileSize, channels)) {
        ReportError("Not all frames could be read");
        return false;
    }
    return AllocateData(static_cast<size_t>(channels), static_cast<size_t>(m_nFrames), true);
}

bool CBts::DataFits(uint64_t fileSize, int channels) const
{
    uint64_t bytes = 0;
    uint64_t end = 0;
    return safemath::MulU64(static_cast<uint64_t>(m_nFrames), uint64_t(channels) * 2, bytes) &&
           safemath::AddU64(kDataStart, bytes, end) && end <= fileSize;
}

// Whole frames a block at a time, each sample straight into its channel's buffer.
bool CBts::ReadData(CFileSource& file)
{
    const size_t channels = m_data.size();
    if (channels == 0)
        return true;
    const size_t frameBytes = channels * 2;
    const size_t blockFrames = kBlockBytes / frameBytes;
    std::vector<uint8_t> block(blockFrames * frameBytes);
    std::vector<int16_t> words;
    const size_t frames = static_cast<size_t>(m_nFrames);
    file.Seek(kDataStart);
    for (size_t first = 0; first < frames; first += blockFrames) {
        const size_t count = std::min(blockFrames, frames - first);
        if (file.Read(block.data(), count * frameBytes) < count * frameBytes) {
            ReportError("Not all frames could be read");
            FreeData();
            return false;
        }
        ScatterFrames(block.data(), first, count, words);
    }
    return true;
}
