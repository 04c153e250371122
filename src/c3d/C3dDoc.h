#pragma once
#include "c3d/C3d.h"
#include "export/DocumentCore.h"
#include "export/SampleColumn.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CTavix2App;

// What the C3D document differs in from the others: events, points, force plates, the
// VDO flavour and the EMG report; the ten values of the file header head its exports.
extern const CFormatDescriptor kC3dFormat;
extern const HeaderFields<CC3d> kC3dHeader;

// The document of one opened C3D file: the document core over a C3D reader, plus the
// force-plate mask the VDO writer and the VDO information sheet use.
class CC3dDoc final : public CDocumentCore {
public:
    explicit CC3dDoc(CTavix2App& app);

    void InitSelection() override;
    CExportResult ExportText(const std::string& outputPath) override;
    CExportResult ExportDstFull(const std::string& outputPath) override;

    const std::string& SourcePath() const override { return m_reader.m_strFilePath; }
    const std::vector<CGroup>& Groups() const override { return m_reader.m_groups; }
    const std::vector<CParam>& Params() const override { return m_reader.m_params; }
    std::size_t ChannelCount() const override { return m_reader.m_analog.size(); }
    std::size_t PointCount() const override { return m_reader.m_points.size(); }
    uint32_t FileFirstFrame() const override { return m_reader.m_nFirstFrame; }
    uint32_t FileLastFrame() const override { return m_reader.m_nLastFrame; }
    std::vector<std::string> AnalogLabels() const override;
    std::vector<std::string> PointLabels() const override;
    std::vector<HeaderItem> HeaderItems(HeaderFor use) const override { return kC3dHeader.Items(use, m_reader); }

    // Channel i; scaled by general scale, channel scale and offset when asked.
    SampleColumn AnalogColumn(int channel, bool scaled, int decimals) const;

    CC3d m_reader;
    std::string m_strPlateSel;  // FX FY FZ DX DY TZ per force plate, for the VDO writer

protected:
    bool ReadFile(const std::string& path) override;
    void EmptyReader() override { m_reader.Empty(); }
    std::optional<CExportResult> ExportDstVdo(const std::string& outputPath) override;
    std::optional<CExportResult> ExportDstExp(const std::string& outputPath) override;
};
