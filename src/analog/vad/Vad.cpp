/*
 * Reads a VAD file in a fixed order, stopping at the first step that fails, each with its own
 * message. The header fixes the channel and frame counts. The channel descriptions come next, then
 * a size check against the file before any buffer is allocated, then the interleaved samples into
 * the channel buffers. Only after all of these succeed is the parameter file beside it loaded and
 * the groups and parameters built. Empty drops the channel descriptions before the base clears the
 * rest.
 */
#include "analog/vad/Vad.h"

#include "analog/InterleavedFrames.h"
#include "analog/vad/CarFile.h"
#include "base/ByteReader.h"
#include "base/CommaList.h"
#include "base/FileSource.h"
#include "base/SafeMath.h"

#include <algorithm>

namespace {

// 4-byte tag, 2 skipped bytes, the video rate word, three 32-bit values (sync, rate, total
// samples) and the channel count word: 4 + 2 + 2 + 12 + 2 = 22.
constexpr std::size_t kHeaderBytes = 22;
// Two info words, a 12-byte label and a 32-byte description: 2 + 2 + 12 + 32 = 48.
constexpr std::size_t kChanDescBytes = 48;
constexpr uint32_t kMaxFrames = 65535;  // the frame counter is 16 bits wide

// The frames follow the header and the channel descriptions.
uint64_t DataStart(int channels)
{
    // For 4 channels the frames start at byte 22 + 192 = 214.
    return kHeaderBytes + kChanDescBytes * static_cast<uint64_t>(channels);
}

uint32_t ReadLong(CByteReader& in)
{
    // Low word first: the words 0x0001 then 0x0002 give 0x00020001.
    const uint32_t low = in.ReadWord();
    return low | (static_cast<uint32_t>(in.ReadWord()) << 16);
}

std::string TrimRight(std::string text)
{
    const auto last = text.find_last_not_of(" \t\r\n\v\f");
    // Text that is all white space gives npos and is erased completely.
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

// Reads exactly count bytes from the source's position; false on a short read.
bool ReadExactly(CFileSource& file, uint8_t* dest, std::size_t count)
{
    // A read that returns every byte but leaves the source failed is still refused.
    return file.Read(dest, count) == count && !file.Failed();
}

}  // namespace

CVad::CVad(CLogPort& log) : CAnalogReader(log) {}

bool CVad::ReadVadFile()
{
    return ReadFrom([this](CFileSource& file) { return ReadContents(file); });
}

bool CVad::ReadContents(CFileSource& file)
{
    if (!ReadHeader(file) || !ReadChannelDescs(file) || !CheckDataSize(file.Size()) ||
        !AllocateData(static_cast<std::size_t>(m_nChannels), m_nFrames, true, "Not Enough memory to read data") ||
        !ReadData(file))
        return false;
    // The parameter file is looked for only after the samples are in. Its path is recorded as read
    // even when the file is missing, since Load reads a missing file as empty.
    m_strParamFile = CCarFile::PathFor(m_strFilePath);
    m_arrOtherFilesRead = {m_strParamFile};
    CCarFile car;
    ReportIniLoad(m_log, m_strParamFile, car.Load(m_strParamFile));
    CreateGroups();
    CreateParameters(car);
    CreateForcePlateParameters(car);
    CreatePointParameters(car);
    return true;
}

bool CVad::ReadHeader(CFileSource& file)
{
    uint8_t bytes[kHeaderBytes] = {};
    if (!ReadExactly(file, bytes, sizeof bytes)) {
        ReportError("Incorrect amount of data data read");
        return false;
    }
    CByteReader in(bytes, sizeof bytes);
    // The tag is compared ignoring case, so "!vad" also passes.
    if (!EqualsNoCase(in.ReadText(4), "!VAD")) {
        ReportError("Incorrect File version information");
        return false;
    }
    in.Skip(2);
    m_nVideoRate = in.ReadSignedWord();
    m_nVideoSync = static_cast<int32_t>(ReadLong(in));
    // The rate is stored as a signed integer and becomes a float: 1000 reads as 1000.0.
    m_fAnalogRate = static_cast<float>(static_cast<int32_t>(ReadLong(in)));
    m_nTotalSamples = ReadLong(in);
    m_nChannels = in.ReadSignedWord();
    // The count divides the total and bounds every channel loop.
    if (m_nChannels <= 0) {
        ReportError("Incorrect number of channels");
        return false;
    }
    // Integer division drops a partial last frame: 1001 samples over 4 channels give 250 frames.
    m_nFrames = m_nTotalSamples / static_cast<uint32_t>(m_nChannels);
    return true;
}

bool CVad::ReadChannelDescs(CFileSource& file)
{
    std::vector<uint8_t> bytes(kChanDescBytes * static_cast<std::size_t>(m_nChannels));
    if (!ReadExactly(file, bytes.data(), bytes.size())) {
        ReportError("Incorrect amount of channel desc data read");
        return false;
    }
    CByteReader in(bytes.data(), bytes.size());
    m_chanDescs.resize(static_cast<std::size_t>(m_nChannels));
    for (CVadChan& chan : m_chanDescs) {
        chan.m_nInfo1 = in.ReadSignedWord();
        chan.m_nInfo2 = in.ReadSignedWord();
        chan.m_strLabel = TrimRight(in.ReadText(12));
        chan.m_strDescription = TrimRight(in.ReadText(32));
    }
    return true;
}

// Before anything is allocated: the frames must exist in the file and fit the 16-bit
// frame counter.
bool CVad::CheckDataSize(uint64_t fileSize)
{
    // Zero frames are refused here, before any allocation, with the message shown.
    if (m_nFrames == 0) {
        ReportError("Not Enough memory to read data");
        return false;
    }
    const uint64_t channels = static_cast<uint64_t>(m_nChannels);
    // 4 channels and 250 frames need 214 + 2 × 4 × 250 = 2214 bytes.
    const uint64_t needed = DataStart(m_nChannels) + 2 * channels * m_nFrames;
    if (m_nFrames > kMaxFrames || fileSize < needed) {
        ReportError("Error reading data from file");
        return false;
    }
    return true;
}

// The size check found every frame in the file.
bool CVad::ReadData(CFileSource& file)
{
    const FramesRead read = ReadInterleavedFrames(file, FramePlacement(DataStart(m_nChannels)), m_nFrames, ChannelWords());
    // m_nWhole counts complete frames; any fewer than m_nFrames fails the read.
    if (read.m_nError != 0 || read.m_nWhole < m_nFrames) {
        ReportError("Error reading data from file");
        return false;
    }
    return true;
}

void CVad::Empty()
{
    // The descriptions go first, then the base clears the buffers and records.
    m_chanDescs.clear();
    CAnalogReader::Empty();
}

int32_t CVad::SamplesPerVideoFrame() const
{
    if (m_nVideoRate <= 0)
        return 0;
    // 1000 Hz over a video rate of 60 gives 16.67, truncated to 16. A negative analog rate gives
    // 0.
    return std::max(0, safemath::TruncToInt32(m_fAnalogRate / static_cast<float>(m_nVideoRate)));
}
