#include "analog/codas/Cod.h"

#include "analog/InterleavedFrames.h"
#include "base/FileErrorText.h"
#include "base/FileSource.h"
#include "base/NumberFormat.h"

namespace {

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

// Frames of interleaved words; a word keeps its upper 14 bits, and bytes a shrunken file
// no longer holds read as 0.
bool CCod::ReadData(CFileSource& file)
{
    const uint64_t announced = CodAnnouncedFrames(m_header);
    if (m_nFrames < announced)
        Warn("The file holds " + numfmt::UInt(m_nFrames) + " of the " + numfmt::UInt(announced) +
             " frames its header announces");
    const FramesRead read =
        ReadInterleavedFrames(file, FramePlacement(Layout().m_nDataStart), m_nFrames, ChannelWords(), 2);
    if (read.m_nError != 0) {
        ReportError(GetFileErrorText(FileErrorCauseFromErrno(read.m_nError)));
        return false;
    }
    return true;
}
