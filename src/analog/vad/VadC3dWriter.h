#pragma once
#include "analog/vad/VadC3dHead.h"
#include "shell/ExporterFrame.h"

#include <cstdint>
#include <functional>
#include <string>

class CLogPort;
class CVad;

// Writes a VAD reader's data as a C3D file: the header block, the parameter section
// and the analog samples as 16-bit integer frames without 3-D points, every channel
// and every whole video frame, whatever the selection and range.
class CVadC3dWriter final : public CExportWriter {
public:
    CVadC3dWriter(const CVad& vad, const VadC3dHead& head);

    uint64_t CountSteps() const override { return 3; }
    void Write(CTextSink& sink, CExportProgress& progress) override;

    void WriteC3dHeader(CTextSink& sink) const;
    void WriteC3dParams(CTextSink& sink) const;
    void WriteC3dData(CTextSink& sink) const;

private:
    const CVad& m_vad;
    const VadC3dHead& m_head;
};

// The C3D export of a VAD reader's data: a layout C3D cannot carry is refused with
// "ERROR in <output> : Cannot write a C3D file: <reason>" (box and log) before anything
// is asked or written; otherwise run hands the writer to the exporter frame, which asks
// before an overwrite even in a batch run.
using VadC3dRun = std::function<CExportResult(CExportWriter& writer)>;
CExportResult ExportVadC3d(CLogPort& log, const CVad& vad, const std::string& outputPath, const VadC3dRun& run);
