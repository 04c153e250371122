#pragma once
#include "export/DocumentExportSource.h"

class CC3dDoc;

// A C3D document as the DST and text writers read it: its events, the analog samples
// of the reader and the points of the file.
class CC3dExportSource final : public CDocumentExportSource {
public:
    explicit CC3dExportSource(const CC3dDoc& doc);

    std::vector<EventFields> Events() const override;

    uint64_t SamplesPerFrame() const override;
    double ChannelRate() const override;
    bool IntegerSamples() const override;
    SampleColumn ChannelColumn(std::size_t channel, bool scaled, int decimals) const override;

    double FrameRate() const override;
    SampleColumn PointColumn(std::size_t point, bool scaled, int decimals) const override;
    float PointResidual(std::size_t point, uint64_t frame, std::string& mask) const override;

private:
    const CC3dDoc& m_doc;
};
