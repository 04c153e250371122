/*
 * Reads a CODAS file in one pass. ReadContents loads the header bytes into m_head, picks the
 * layout by its marker word and decodes the header. It then builds the ANALOG parameters, sizes
 * and fills the sample buffers, applies per-channel scales and checks the time stamps. The order
 * matters: the parameters need the channel count and rate from the header, and the scales are
 * written into parameters that must already exist. m_head is shared by the layout, header and
 * scale steps.
 */
#include "analog/codas/Cod.h"

#include "base/ByteReader.h"
#include "base/FileSource.h"
#include "base/LogPort.h"
#include "base/NumberFormat.h"

#include <algorithm>

CCod::CCod(CLogPort& log) : CAnalogReader(log, 0.0f) {}

void CCod::Warn(const std::string& what) const
{
    m_log.LogMessage("Warning in " + m_strFilePath + " : " + what, false, true);
}

bool CCod::ReadCodasFile()
{
    const bool ok = ReadFrom([this](CFileSource& file) { return ReadContents(file); });
    // Swapping with an empty vector frees the header copy whether the read succeeded or not.
    std::vector<uint8_t>().swap(m_head);
    return ok;
}

// The head holds every header byte of either layout.
bool CCod::ReadContents(CFileSource& file)
{
    m_nFileSize = file.Size();
    // At most the extended layout's data start is read, and a short file gives a shorter head.
    // Resizing to what Read returned means later decoders never see unread bytes.
    m_head.resize(static_cast<size_t>(std::min<uint64_t>(m_nFileSize, kCodExtendedLayout.m_nDataStart)));
    m_head.resize(file.Read(m_head.data(), m_head.size()));
    if (file.Failed()) {
        ReportError(GetFileErrorText(FileErrorCauseFromErrno(file.Error())));
        return false;
    }
    if (!CheckFileType() || !(m_bExtendedHeader ? GetExtendedHeader() : GetHeader()))
        return false;
    CreateGroups();
    CreateParameters();
    if (!AllocateData() || !ReadData(file))
        return false;
    GetChannelScales();
    CheckTimeStamps();
    return true;
}

CodLayout CCod::Layout() const
{
    return m_bExtendedHeader ? kCodExtendedLayout : kCodStandardLayout;
}

// The standard layout is tried first, so a file with both markers reads as standard.
bool CCod::CheckFileType()
{
    CByteReader in(m_head.data(), m_head.size());
    // A marker beyond a short head fails the read, and ClearFailure resets the reader so the next
    // layout is tested cleanly.
    for (const CodLayout& layout : {kCodStandardLayout, kCodExtendedLayout}) {
        in.Seek(layout.m_nMarkerAt);
        if (in.ReadWord() == kCodMarkerWord && in.Good()) {
            m_bExtendedHeader = layout.m_nMarkerAt == kCodExtendedLayout.m_nMarkerAt;
            return true;
        }
        in.ClearFailure();
    }
    ReportError("This is not a CODAS File");
    return false;
}

bool CCod::GetHeader() { return TakeHeader(false); }
bool CCod::GetExtendedHeader() { return TakeHeader(true); }

// The rate is tested before the channels, as the file's own order has it.
bool CCod::TakeHeader(bool bExtended)
{
    CByteReader in(m_head.data(), m_head.size());
    m_header = DecodeCodHeader(in, bExtended);
    if (!CodSamplingRate(m_header, m_fRate)) {
        ReportError("Error in sampling rate");
        return false;
    }
    m_nChannels = static_cast<int16_t>(m_header.m_nChannels);
    if (m_nChannels == 0) {
        ReportError("Did not find channels in file");
        return false;
    }
    // Frames come from the bytes actually present after this layout's data start, capped by the
    // header's count.
    m_nFrames = static_cast<uint32_t>(CodFramesPresent(m_header, m_nFileSize, Layout().m_nDataStart));
    return true;
}

void CCod::CheckTimeStamps() const
{
    double seconds = 0.0;
    if (!CodStampsDisagree(m_header, seconds))
        return;
    const uint64_t frames = CodAnnouncedFrames(m_header);
    Warn(numfmt::UInt(frames) + " frames at the header's sample interval last " + numfmt::Fixed(seconds, 1) +
         " s, its time stamps span " + numfmt::UInt(m_header.m_nEndTime - m_header.m_nStartTime) + " s");
}
