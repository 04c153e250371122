#include "analog/AnalogDoc.h"

#include "export/DocumentExportSource.h"

namespace {

// The analog document as the writers read it: channels only, one sample per frame,
// the frames numbered from 1 on the time column.
class CAnalogExportSource final : public CDocumentExportSource {
public:
    explicit CAnalogExportSource(const CAnalogDoc& doc) : CDocumentExportSource(doc), m_doc(doc) {}

    uint64_t SamplesPerFrame() const override { return 1; }
    double ChannelRate() const override { return m_doc.GetReader().GetAnalogRate(); }
    uint64_t TimeOrigin() const override { return 1; }
    // Stored integers: unscaled they are written without decimals, also where scaling
    // only adds decimals.
    bool IntegerSamples() const override
    {
        const std::vector<CAnalog>& data = m_doc.GetReader().m_data;
        return data.empty() || data[0].m_pSamples.IsInt();
    }
    SampleColumn ChannelColumn(std::size_t channel, bool scaled, int decimals) const override
    {
        return m_doc.AnalogColumn(static_cast<int>(channel), scaled, decimals);
    }

private:
    const CAnalogDoc& m_doc;
};

}  // namespace

CAnalogDoc::CAnalogDoc(CTavix2App& app, const CFormatDescriptor& format, bool decimalsOnly)
    : CDocumentCore(app, format), m_bDecimalsOnly(decimalsOnly)
{
}

// A format whose samples are never scaled keeps them raw and only takes the decimals.
SampleColumn CAnalogDoc::AnalogColumn(int channel, bool scaled, int decimals) const
{
    const CAnalogReader& reader = GetReader();
    const CSampleBuffer& samples = reader.m_data[static_cast<std::size_t>(channel)].m_pSamples;
    SampleColumn column = scaled && !m_bDecimalsOnly
        ? ScaledChannelColumn(reader, samples, channel, reader.GetAnalogOffset(channel))
        : RawColumn(samples);
    column.m_nDecimals = decimals;
    return column;
}

CExportResult CAnalogDoc::ExportDstFull(const std::string& outputPath)
{
    return RunDstFull(CAnalogExportSource(*this), outputPath);
}

CExportResult CAnalogDoc::ExportText(const std::string& outputPath)
{
    return RunText(CAnalogExportSource(*this), outputPath);
}
