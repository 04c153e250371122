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

CAnalogDoc::CAnalogDoc(CTavix2App& app, const CAnalogDescriptor& format, std::unique_ptr<CAnalogReader> reader)
    : CDocumentCore(app, format.m_core), m_analogFormat(format), m_pReader(std::move(reader))
{
}

bool CAnalogDoc::ReadFile(const std::string& path)
{
    m_pReader->m_strFilePath = path;
    if (m_analogFormat.m_pBeforeRead)
        m_analogFormat.m_pBeforeRead(*m_pReader, GetApp());
    return m_pReader->ReadFile();
}

void CAnalogDoc::OnDefaultsAccepted()
{
    if (m_analogFormat.m_pAfterDefaults && m_bDocLoaded)
        m_analogFormat.m_pAfterDefaults(*m_pReader, GetApp());
}

// A format whose samples are never scaled keeps them raw and only takes the decimals.
SampleColumn CAnalogDoc::AnalogColumn(int channel, bool scaled, int decimals) const
{
    const CSampleBuffer& samples = m_pReader->m_data[static_cast<std::size_t>(channel)].m_pSamples;
    SampleColumn column = scaled && !m_analogFormat.m_bDecimalsOnly
        ? ScaledChannelColumn(*m_pReader, samples, channel, m_pReader->GetAnalogOffset(channel))
        : RawColumn(samples);
    column.m_nDecimals = decimals;
    return column;
}

CExportResult CAnalogDoc::ExportDstFull(const std::string& outputPath)
{
    return RunDstFull(CAnalogExportSource(*this), outputPath);
}

CExportResult CAnalogDoc::ExportDstExp(const std::string& outputPath)
{
    if (!m_analogFormat.m_pExpReport)
        return CDocumentCore::ExportDstExp(outputPath);
    return RunExpReport(outputPath, m_analogFormat.m_pExpReport(*this));
}

CExportResult CAnalogDoc::ExportText(const std::string& outputPath)
{
    return RunText(CAnalogExportSource(*this), outputPath);
}

// The C3D export asks before overwriting even during a batch run.
CExportResult CAnalogDoc::ExportC3d(const std::string& outputPath)
{
    if (!m_analogFormat.m_pExportC3d)
        return CExportResult::NotDone();
    return m_analogFormat.m_pExportC3d(*m_pReader, GetApp(), outputPath, [&](CExportWriter& writer) {
        return RunExport(outputPath, writer, 0xFFFF, true);
    });
}
