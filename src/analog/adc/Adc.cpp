/*
 * Reads an ADC file in stages. ScanAdcFile finds the layout and where each record lies, ReadData
 * copies the samples into one buffer per channel, and the ANALOG and POINT groups and parameters
 * are then built. ReadContents copies the layout into the members before ReadData because the
 * buffers are sized from m_nChannels and m_nFrames. m_fVideoRate is taken from m_settings only
 * after the data is read, and before CreateParameters, since GetAnalogRate and so ANALOG:RATE
 * depend on it.
 */
#include "analog/adc/Adc.h"

#include "analog/adc/AdcLayout.h"
#include "base/FileSource.h"

#include <algorithm>

namespace {

constexpr int kAnalogGroup = 1;
constexpr int kPointGroup = 2;

}  // namespace

CAdc::CAdc(CLogPort& log) : CAnalogReader(log) {}

float CAdc::GetAnalogRate() const
{
    return static_cast<float>(m_nSamplesPerFrame) * m_fVideoRate;
}

bool CAdc::ReadAdcFile()
{
    return ReadFrom([this](CFileSource& file) { return ReadContents(file); });
}

bool CAdc::ReadContents(CFileSource& file)
{
    AdcLayout layout;
    const AdcScanResult scan = ScanAdcFile(file, layout);
    if (scan != AdcScanResult::Ok) {
        ReportError(scan == AdcScanResult::UnknownType ? "Could not determine the type of ADC file"
                                                       : "Could not determine RSX Record Size");
        return false;
    }
    m_nVariant = layout.m_nVariant;
    m_nChannels = layout.m_nChannels;
    m_nSamplesPerFrame = layout.m_nSamplesPerFrame;
    m_nRecordSize = layout.m_nRecordSize;
    // The cast loses nothing: AddRecord stops at kMaxAdcFrames, 65535, which fits in 16 bits.
    m_nFrames = static_cast<uint16_t>(layout.m_records.size());
    if (layout.m_bMoreRecords)
        ReportError("More than 65535 frames in file; only the first 65535 are read");
    if (!ReadData(file, layout))
        return false;
    m_fVideoRate = m_settings.m_fVideoRate;
    CreateGroups();
    CreateParameters();
    CreatePointParameters();
    SetGeneralScale(m_settings.m_fGenScale);
    return true;
}

// A record cut short ends the data: a VMS file keeps its counted frames (the missing
// ones zero), an RSX file the frames read.
bool CAdc::ReadData(CFileSource& file, const AdcLayout& layout)
{
    if (!AllocateData(static_cast<size_t>(m_nChannels), m_nFrames, true))
        return false;
    int error = 0;
    const std::vector<int16_t*> dest = ChannelWords();
    const uint32_t read = ReadAdcSamples(file, layout, dest, error);
    if (file.Failed() || error != 0) {
        // The walk's failure came first.
        ReportError(GetFileErrorText(FileErrorCauseFromErrno(file.Failed() ? file.Error() : error)));
        return false;
    }
    // Frames past read are zeroed. For example, 100 counted and 90 read leave 10 zero frames,
    // which a VMS file keeps.
    for (int16_t* samples : dest)
        std::fill(samples + read, samples + m_nFrames, int16_t{0});
    if (read != m_nFrames) {
        ReportError("Incompatibily between reported frames and actual frame count");
        if (m_nVariant == 1)
            m_nFrames = static_cast<uint16_t>(read);
    }
    return true;
}

void CAdc::CreateGroups()
{
    AddGroup("ANALOG", "Analog Parameters", -1);
    AddGroup("POINT", "Point Parameters", -2);
}

void CAdc::CreateParameters()
{
    AddAnalogParams(kAnalogGroup, m_nChannels,
                    {.genScale = 0.0048828125, .gainType = 4, .offsetType = 2, .offset = 2048.0, .rate = GetAnalogRate()});
}

// Frames per video frame in 16 bits; 0 without samples per video frame.
void CAdc::CreatePointParameters()
{
    // Integer division: 1000 frames at 40 samples per frame give 25.
    const int frames = m_nSamplesPerFrame == 0 ? 0 : m_nFrames / m_nSamplesPerFrame;
    AddNumbers(kPointGroup, "Rate", "Video sampling rate", 4, {m_fVideoRate}, true);
    AddNumbers(kPointGroup, "Frames", "Number of Video Frames", 2, {double(frames)}, true);
}

void CAdc::SetGeneralScale(float value)
{
    SetElement("Analog", "Gen_Scale", 0, value);
}

void CAdc::UpdateRates()
{
    SetElement("Point", "Rate", 0, m_fVideoRate);
    // Both rates are rewritten because ANALOG:RATE is derived from the video rate, so m_fVideoRate
    // must be set first.
    SetElement("Analog", "Rate", 0, GetAnalogRate());
}
