#pragma once
#include "analog/AnalogReader.h"
#include "export/DocumentCore.h"
#include "export/ExpReportWriter.h"
#include "export/SampleColumn.h"
#include "shell/Tavix2App.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CAnalogDoc;

// What an analog format adds to the document descriptor. Everything else, the
// document core and the analog document do alike for all five formats.
struct CAnalogDescriptor {
    CFormatDescriptor m_core;
    // Before every read: what the reader takes from the settings (ADC: rates, scale).
    void (*m_pBeforeRead)(CAnalogReader& reader, const CTavix2App& app) = nullptr;
    // After the options sheet's OK: what the open file takes from the new settings.
    void (*m_pAfterDefaults)(CAnalogReader& reader, const CTavix2App& app) = nullptr;
    // Samples are never scaled; the scale setting chooses only their decimals (BTS).
    bool m_bDecimalsOnly = false;
    // The EMG report's input, for a format whose descriptor names the report.
    ExpReport (*m_pExpReport)(const CAnalogDoc& doc) = nullptr;
    // The C3D export of a format that has one (VAD): run hands its writer to the
    // document's exporter frame.
    CExportResult (*m_pExportC3d)(const CAnalogReader& reader, CLogPort& log, const std::string& outputPath,
                                  const std::function<CExportResult(CExportWriter& writer)>& run) = nullptr;
};

// The document of one opened analog file: the document core over one analog reader,
// channels only, frames numbered from 1, DST and text written by the export layer's
// writers.
class CAnalogDoc : public CDocumentCore {
public:
    CAnalogDoc(CTavix2App& app, const CAnalogDescriptor& format, std::unique_ptr<CAnalogReader> reader);

    CExportResult ExportDstFull(const std::string& outputPath) override;
    CExportResult ExportDstExp(const std::string& outputPath) override;
    CExportResult ExportText(const std::string& outputPath) override;
    CExportResult ExportC3d(const std::string& outputPath) override;
    void OnDefaultsAccepted() override;

    const std::string& SourcePath() const override { return m_pReader->m_strFilePath; }
    std::vector<std::string> OtherFilesRead() const override { return m_pReader->m_arrOtherFilesRead; }
    const std::vector<CGroup>& Groups() const override { return m_pReader->m_groups; }
    const std::vector<CParam>& Params() const override { return m_pReader->m_params; }
    std::size_t ChannelCount() const override { return m_pReader->m_data.size(); }
    uint32_t FileFirstFrame() const override { return 1; }
    uint32_t FileLastFrame() const override { return m_pReader->GetFrameCount(); }
    std::vector<std::string> AnalogLabels() const override { return m_pReader->GetChannelLabels(); }

    // Channel i as the writers read it: raw, or scaled by the general scale, the
    // channel's scale and offset; the EMG report reads it too.
    SampleColumn AnalogColumn(int channel, bool scaled, int decimals) const;

    const CAnalogDescriptor& AnalogFormat() const { return m_analogFormat; }
    CAnalogReader& GetReader() { return *m_pReader; }
    const CAnalogReader& GetReader() const { return *m_pReader; }

protected:
    bool ReadFile(const std::string& path) override;
    void EmptyReader() override { m_pReader->Empty(); }

private:
    const CAnalogDescriptor& m_analogFormat;
    std::unique_ptr<CAnalogReader> m_pReader;
};

// The document of one analog format: its reader and its descriptor. A format names it
// (using CAdcDoc = CAnalogDocOf<CAdc, kAdcFormat>) and registers it in one line.
template <class Reader, const CAnalogDescriptor& kFormat>
class CAnalogDocOf final : public CAnalogDoc {
public:
    explicit CAnalogDocOf(CTavix2App& app) : CAnalogDoc(app, kFormat, std::make_unique<Reader>(app)) {}

    Reader& FormatReader() { return static_cast<Reader&>(CAnalogDoc::GetReader()); }
    const Reader& FormatReader() const { return static_cast<const Reader&>(CAnalogDoc::GetReader()); }
};

// The reader of an analog document, for a descriptor's header fields.
template <class Reader>
const Reader& AnalogReaderOf(const CDocumentCore& doc)
{
    return static_cast<const Reader&>(static_cast<const CAnalogDoc&>(doc).GetReader());
}
