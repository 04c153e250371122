#include "analog/bts/Bts.h"

#include "analog/InterleavedFrames.h"
#include "base/FileSource.h"
#include "base/SafeMath.h"
#include "base/Ui.h"
#include "shell/Tavix2App.h"

#include <algorithm>
#include <optional>

namespace {

constexpr uint64_t kDataStart = 2 * CBts::kHeaderSize;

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

// The frames were found in the file before the buffers were made: one that is no longer
// there ends the read.
bool CBts::ReadData(CFileSource& file)
{
    const FramesRead read = ReadInterleavedFrames(file, FramePlacement(kDataStart), static_cast<uint64_t>(m_nFrames),
                                                  ChannelWords());
    if (read.m_nError != 0 || read.m_nWhole < static_cast<uint64_t>(m_nFrames)) {
        ReportError("Not all frames could be read");
        FreeData();
        return false;
    }
    return true;
}
