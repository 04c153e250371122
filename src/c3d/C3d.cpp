#include "c3d/C3d.h"

#include "base/ByteReader.h"
#include "base/FileRead.h"
#include "base/FileErrorText.h"
#include "base/LogPort.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

// More than the largest record: name, dimensions, 32767 bytes of values, description.
constexpr uint64_t kLastRecordRoom = 64 * 1024;

const char kTrialRefusal[] =
    "This file has extra frames defined in the TRIAL group.  \nPlease contact Kestrova, Inc.";

}  // namespace

CC3d::CC3d(CLogPort& log) : CParamTable(2048.0f), m_log(log) {}

uint32_t CC3d::GetFrameCount() const
{
    return m_nLastFrame < m_nFirstFrame ? 0u : uint32_t{m_nLastFrame} - m_nFirstFrame + 1u;
}

void CC3d::Report(const std::string& what) const
{
    m_log.LogErrorIn(m_strFilePath, what);
}

bool CC3d::ReadC3dFile()
{
    if (!OpenFile())
        return false;
    const bool ok = ReadContents();
    CloseFile();
    if (!ok) {
        Empty();
        return false;
    }
    m_bLoaded = 1;
    return true;
}

bool CC3d::ReadContents()
{
    if (!GetFileHeader())
        return false;
    GetHeaderEvents();
    GetParameters();
    if (!CheckTrialFrames()) {
        m_log.ShowMessage(kTrialRefusal);
        return false;
    }
    return m_bIntFormat ? ReadIntData() : ReadFloatData();
}

// The head is the header block and the parameter section as far as its own header
// says it reaches, plus room for the last record, which may run past that end.
bool CC3d::ReadHead()
{
    size_t got = 0;
    m_head.resize(static_cast<size_t>(std::min<uint64_t>(m_nFileSize, kBlockSize)));
    if (!ReadFileAt(m_nFile, 0, m_head.data(), m_head.size(), got))
        return false;
    m_head.resize(got);
    uint8_t section[4] = {};
    const uint64_t sectionStart = m_head.empty() || m_head[0] == 0 ? 0 : (m_head[0] - uint64_t{1}) * kBlockSize;
    size_t sectionGot = 0;
    if (sectionStart && !ReadFileAt(m_nFile, sectionStart, section, sizeof section, sectionGot))
        return false;
    const uint64_t sectionEnd = sectionGot == sizeof section ? sectionStart + section[2] * uint64_t{kBlockSize} : 0;
    const uint64_t reach = std::max<uint64_t>(sectionEnd, sectionStart + sizeof section) + kLastRecordRoom;
    const uint64_t headEnd = std::min<uint64_t>(reach, m_nFileSize);
    if (headEnd <= m_head.size())
        return true;
    const size_t start = m_head.size();
    m_head.resize(static_cast<size_t>(headEnd));
    if (!ReadFileAt(m_nFile, start, m_head.data() + start, m_head.size() - start, got))
        return false;
    m_head.resize(start + got);
    return true;
}

// Only regular files are read: the head at once, the data section a block of frames
// at a time later.
bool CC3d::OpenFile()
{
    Empty();
    FileErrorCause cause = FileErrorCause::None;
    m_nFile = OpenRegularFile(m_strFilePath, cause, m_nFileSize);
    if (m_nFile >= 0 && !ReadHead())
        cause = FileErrorCauseFromErrno(errno);
    if (cause != FileErrorCause::None) {
        Report(GetFileErrorText(cause));
        CloseFile();
        return false;
    }
    return true;
}

void CC3d::CloseFile()
{
    if (m_nFile >= 0)
        close(m_nFile);
    m_nFile = -1;
    std::vector<uint8_t>().swap(m_head);
}

void CC3d::Empty()
{
    ClearParams();
    m_events.clear();
    if (m_bDataAllocated)
        FreeData();
}

void CC3d::FreeData()
{
    m_analog.clear();
    m_points.clear();
    m_bDataAllocated = 0;
}

bool CC3d::GetFileHeader()
{
    if (m_head.size() < 30) {
        Report("[CC3d::GetFileHeader()] Error reading data from file");
        return false;
    }
    const uint8_t* h = m_head.data();
    if (h[1] != 0x50) {
        Report("This is not a C3D File");
        return false;
    }
    m_nParamBlock = h[0];
    if (!DetectProcessor(h)) {
        Report("Could not file the Platform on which file was collected");
        return false;
    }
    CByteReader in(h, 30, static_cast<ProcessorFormat>(m_nProcessor));
    in.Skip(2);
    m_nPoints = in.ReadWord();          // word 2: 3-D points per frame
    m_nAnalogPerFrame = in.ReadWord();  // word 3: analog measurements per frame
    m_nFirstFrame = in.ReadWord();      // word 4: first frame
    m_nLastFrame = in.ReadWord();       // word 5: last frame
    m_nMaxGap = in.ReadWord();          // word 6: maximum interpolation gap
    m_fScale = in.ReadReal();           // words 7-8: scale factor
    m_nDataBlock = in.ReadWord();       // word 9: first block of the data section
    m_nAnalogSamples = in.ReadWord();   // word 10: analog samples per frame
    m_fFrameRate = in.ReadReal();       // words 11-12: frame rate
    m_bIntFormat = m_fScale >= 0.0f ? 1 : 0;
    m_nAnalogChannels = m_nAnalogSamples ? m_nAnalogPerFrame / m_nAnalogSamples : 0;
    m_fResidualScale = m_fScale;
    return true;
}

// The parameter section's processor byte decides; without one (no section, or a
// section the file does not hold) the frame rate is tried in each real format.
bool CC3d::DetectProcessor(const uint8_t* header)
{
    const size_t sectionStart = m_nParamBlock ? (m_nParamBlock - 1u) * kBlockSize : 0;
    if (m_nParamBlock != 0 && sectionStart + 4 <= m_head.size()) {
        const int type = m_head[sectionStart + 3] - 83;
        if (type >= 1 && type <= 3) {
            m_nProcessor = static_cast<uint8_t>(type);
            return true;
        }
    }
    const uint8_t* rate = header + 20;
    const auto plausible = [](float r) { return r >= 1.0f && r < 1000.0f; };
    if (plausible(DecodeIntelReal(rate)))
        m_nProcessor = 1;
    else if (plausible(DecodeDecReal(rate)))
        m_nProcessor = 2;
    else if (plausible(DecodeMipsReal(rate)))
        m_nProcessor = 3;
    else
        return false;
    return true;
}
