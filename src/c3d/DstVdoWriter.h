#pragma once
#include "c3d/VdoLabels.h"
#include "export/ExportSource.h"
#include "shell/ExporterFrame.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class CC3d;
class CSampleBuffer;
class CTextSink;
class Ui;

// What the VDO flavour takes from the application besides the document.
struct VdoSettings {
    VdoLabels m_labels;
    std::vector<std::string> m_arrExtra;  // "variable,value" lines after the frequencies
    int m_nPrecision = 3;                 // decimals of the force-plate outputs
};

// The VDO flavour of DST ("#!DST-2.0 VDO-2.0"): the rates, the extra lines, the plate
// corners, the selected channels and points under their VDO names only, positions in
// metres, and the force-plate outputs the plate mask selects. Channels, points,
// selection and range come from the export source; corners, units and the force-plate
// outputs from the C3D reader.
class CDstVdoWriter final : public CExportWriter {
public:
    CDstVdoWriter(const CExportSource& source, const CC3d& reader, std::string plateMask, VdoSettings settings,
                  Ui& ui);

    uint64_t CountSteps() const override { return CountVdoSteps(); }
    void Write(CTextSink& sink, CExportProgress& progress) override;

    uint64_t CountVdoSteps() const;
    void WriteVdoHeader(CTextSink& sink) const;
    void WriteVdoAnalog(CTextSink& sink, CExportProgress& progress);
    void WriteVdoPoints(CTextSink& sink, CExportProgress& progress) const;

    // Sizes the force-plate buffer; it throws std::bad_alloc when memory runs out. Tests
    // hand in one that fails.
    using BufferAllocator = std::function<void(CSampleBuffer& buffer, std::size_t count)>;
    void SetBufferAllocator(BufferAllocator allocator) { m_allocator = std::move(allocator); }

private:
    void WriteVdoExtra(CTextSink& sink) const;
    void WriteVdoCorners(CTextSink& sink, float unitFactor) const;
    void WriteVdoPlates(CTextSink& sink, CExportProgress& progress);
    void WriteVdoPlateOutput(CTextSink& sink, int plate, int type, int output, float unitFactor,
                             CSampleBuffer& buffer) const;
    void WriteVdoPoint(CTextSink& sink, std::size_t point, float unitFactor) const;
    bool IsPlateOutputSelected(int plate, int output) const;
    // The selected records of the part that have a VDO name, with that name.
    std::vector<std::pair<std::size_t, const std::string*>> Translated(ExportPart part,
                                                                       const std::vector<std::string>& labels) const;

    const CExportSource& m_source;
    const CC3d& m_reader;
    std::string m_strPlateSel;  // FX FY FZ DX DY TZ per plate; only "1" selects
    VdoSettings m_settings;
    Ui& m_ui;
    BufferAllocator m_allocator;
};
