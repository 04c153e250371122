#include "c3d/C3dExportSource.h"

#include "c3d/C3dDoc.h"

CC3dExportSource::CC3dExportSource(const CC3dDoc& doc) : CDocumentExportSource(doc), m_doc(doc) {}

std::vector<EventFields> CC3dExportSource::Events() const
{
    std::vector<EventFields> events;
    for (const CEvent& event : m_doc.m_reader.m_events)
        events.push_back(MakeEventFields(event));
    return events;
}

uint64_t CC3dExportSource::SamplesPerFrame() const
{
    return m_doc.m_reader.m_nAnalogSamples;
}

// The analog rate in single precision, as the file's own rate is held.
double CC3dExportSource::ChannelRate() const
{
    const CC3d& r = m_doc.m_reader;
    return static_cast<float>(static_cast<float>(r.m_nAnalogSamples) * r.m_fFrameRate);
}

bool CC3dExportSource::IntegerSamples() const
{
    return m_doc.m_reader.m_bIntFormat != 0;
}

SampleColumn CC3dExportSource::ChannelColumn(std::size_t channel, bool scaled, int decimals) const
{
    return m_doc.AnalogColumn(static_cast<int>(channel), scaled, decimals);
}

double CC3dExportSource::FrameRate() const
{
    return m_doc.m_reader.m_fFrameRate;
}

// Integer coordinates are raw words, times the file's scale factor when scaled; real
// coordinates are written as stored.
SampleColumn CC3dExportSource::PointColumn(std::size_t point, bool scaled, int decimals) const
{
    const CC3d& r = m_doc.m_reader;
    SampleColumn xyz = RawColumn(r.m_points[point].m_pSamples);
    xyz.m_dFactor = r.m_bIntFormat && scaled ? static_cast<double>(r.m_fScale) : 1.0;
    xyz.m_nDecimals = decimals;
    return xyz;
}

float CC3dExportSource::PointResidual(std::size_t point, uint64_t frame, std::string& mask) const
{
    return m_doc.m_reader.GetCameraMask(static_cast<int>(point), static_cast<int>(frame), mask);
}
