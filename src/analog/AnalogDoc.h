#pragma once
#include "analog/AnalogReader.h"
#include "export/DocumentCore.h"
#include "export/ExpReportWriter.h"
#include "export/SampleColumn.h"
#include "shell/Tavix2App.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What an analog format adds to the document descriptor, each hook over the format's
// own reader; a format has the export a hook makes where it has the hook. Everything
// else, the document core and the analog document do alike for all five formats.
template <class Reader>
struct CAnalogDescriptor {
    CFormatDescriptor m_core;
    HeaderFields<Reader> m_header;
    // Before every read: what the reader takes from the settings (ADC: rates, scale).
    void (*m_pBeforeRead)(Reader& reader, const CTavix2App& app) = nullptr;
    // After the options sheet's OK: what the open file takes from the new settings.
    void (*m_pAfterDefaults)(Reader& reader, const CTavix2App& app) = nullptr;
    // Samples are never scaled; the scale setting chooses only their decimals (BTS).
    bool m_bDecimalsOnly = false;
    // The EMG report's input: the DST flavour setting 2 writes the report.
    ExpReport (*m_pExpReport)(const Reader& reader, const CDocumentCore& doc) = nullptr;
    // The C3D export (VAD): run hands its writer to the document's exporter frame.
    CExportResult (*m_pExportC3d)(const Reader& reader, CLogPort& log, const std::string& outputPath,
                                  const std::function<CExportResult(CExportWriter& writer)>& run) = nullptr;
};

// The document of one opened analog file: the document core over one analog reader,
// channels only, frames numbered from 1, DST and text written by the export layer's
// writers.
class CAnalogDoc : public CDocumentCore {
public:
    CAnalogDoc(CTavix2App& app, const CFormatDescriptor& format, bool decimalsOnly);

    CExportResult ExportDstFull(const std::string& outputPath) override;
    CExportResult ExportText(const std::string& outputPath) override;

    const std::string& SourcePath() const override { return GetReader().m_strFilePath; }
    std::vector<std::string> OtherFilesRead() const override { return GetReader().m_arrOtherFilesRead; }
    const std::vector<CGroup>& Groups() const override { return GetReader().m_groups; }
    const std::vector<CParam>& Params() const override { return GetReader().m_params; }
    std::size_t ChannelCount() const override { return GetReader().m_data.size(); }
    uint32_t FileFirstFrame() const override { return 1; }
    uint32_t FileLastFrame() const override { return GetReader().GetFrameCount(); }
    std::vector<std::string> AnalogLabels() const override { return GetReader().GetChannelLabels(); }

    // Channel i as the writers read it: raw, or scaled by the general scale, the
    // channel's scale and offset; the EMG report reads it too.
    SampleColumn AnalogColumn(int channel, bool scaled, int decimals) const;

    virtual CAnalogReader& GetReader() = 0;
    virtual const CAnalogReader& GetReader() const = 0;

protected:
    void EmptyReader() override { GetReader().Empty(); }

private:
    bool m_bDecimalsOnly;
};

// The document of one analog format: its reader and its descriptor. A format names it
// (using CAdcDoc = CAnalogDocOf<CAdc, kAdcFormat>) and registers it in one line.
template <class Reader, const CAnalogDescriptor<Reader>& kFormat>
class CAnalogDocOf final : public CAnalogDoc {
public:
    explicit CAnalogDocOf(CTavix2App& app) : CAnalogDoc(app, kFormat.m_core, kFormat.m_bDecimalsOnly), m_reader(app)
    {
    }

    Reader& FormatReader() { return m_reader; }
    const Reader& FormatReader() const { return m_reader; }
    CAnalogReader& GetReader() override { return m_reader; }
    const CAnalogReader& GetReader() const override { return m_reader; }

    std::vector<HeaderItem> HeaderItems(HeaderFor use) const override { return kFormat.m_header.Items(use, m_reader); }
    bool CanExportC3d() const override { return kFormat.m_pExportC3d != nullptr; }
    CExportResult ExportC3d(const std::string& outputPath) override
    {
        if (!kFormat.m_pExportC3d)
            return CExportResult::NotDone();
        // The C3D export asks before overwriting even during a batch run.
        return kFormat.m_pExportC3d(m_reader, GetApp(), outputPath, [&](CExportWriter& writer) {
            return RunExport(outputPath, writer, 0xFFFF, true);
        });
    }
    void OnDefaultsAccepted() override
    {
        if (kFormat.m_pAfterDefaults && m_bDocLoaded)
            kFormat.m_pAfterDefaults(m_reader, GetApp());
    }

protected:
    bool ReadFile(const std::string& path) override
    {
        m_reader.m_strFilePath = path;
        if (kFormat.m_pBeforeRead)
            kFormat.m_pBeforeRead(m_reader, GetApp());
        return m_reader.ReadFile();
    }
    std::optional<CExportResult> ExportDstExp(const std::string& outputPath) override
    {
        if (!kFormat.m_pExpReport)
            return std::nullopt;
        return RunExpReport(outputPath, kFormat.m_pExpReport(m_reader, *this));
    }

private:
    Reader m_reader;
};
