/*
 * Writes the prepared C3D layout and then the samples. ExportVadC3d builds the head first and logs
 * a refusal without ever creating a writer. Otherwise run drives Write, which writes the header
 * block, the parameter blocks and the data in that order, one progress step each, to match
 * CountSteps. The writer keeps references to the reader and the head, so both must outlive the run
 * call.
 */
#include "analog/vad/VadC3dWriter.h"

#include "analog/vad/Vad.h"
#include "base/TextSink.h"
#include "base/LogPort.h"

#include <vector>

// Only references are kept; the caller's reader and head must stay alive while writing.
CVadC3dWriter::CVadC3dWriter(const CVad& vad, const VadC3dHead& head) : m_vad(vad), m_head(head) {}

void CVadC3dWriter::Write(CTextSink& sink, CExportProgress& progress)
{
    WriteC3dHeader(sink);
    progress.Step();
    WriteC3dParams(sink);
    progress.Step();
    WriteC3dData(sink);
    progress.Step();
}

void CVadC3dWriter::WriteC3dHeader(CTextSink& sink) const
{
    sink.WriteBinary(m_head.m_bytes.data(), VadC3dHead::kBlock);
}

void CVadC3dWriter::WriteC3dParams(CTextSink& sink) const
{
    // Everything after block 1, already padded to whole blocks.
    sink.WriteBinary(m_head.m_bytes.data() + VadC3dHead::kBlock, m_head.m_bytes.size() - VadC3dHead::kBlock);
}

// Frame j holds, sample by sample, every channel's raw sample j x R + s.
void CVadC3dWriter::WriteC3dData(CTextSink& sink) const
{
    const std::size_t channels = m_vad.m_data.size();
    const uint32_t perFrame = m_head.m_nSamplesPerFrame;
    // One frame buffer is reused for every frame: 8 channels at 16 samples per frame take 256
    // bytes.
    std::vector<uint8_t> frame(2 * channels * perFrame);
    for (uint32_t j = 0; j < m_head.m_nFrames; ++j) {
        uint8_t* out = frame.data();
        for (uint32_t s = 0; s < perFrame; ++s) {
            // Frame 2 at 16 per frame starts at sample 32. Samples beyond the whole frames are
            // never written: 1001 samples at 16 leave the last 9 out.
            const std::size_t sample = static_cast<std::size_t>(j) * perFrame + s;
            for (std::size_t c = 0; c < channels; ++c) {
                // Each raw sample is written as its 16-bit pattern, low byte first.
                const auto v = static_cast<uint16_t>(m_vad.m_data[c].m_pSamples.Ints()[sample]);
                *out++ = static_cast<uint8_t>(v & 0xFF);
                *out++ = static_cast<uint8_t>(v >> 8);
            }
        }
        sink.WriteBinary(frame.data(), frame.size());
    }
}

CExportResult ExportVadC3d(CLogPort& log, const CVad& vad, const std::string& outputPath, const VadC3dRun& run)
{
    VadC3dHead head;
    std::string reason;
    if (!BuildVadC3dHead(vad, head, reason)) {
        // The refusal is logged against the output path, and nothing is written.
        log.LogErrorIn(outputPath, "Cannot write a C3D file: " + reason);
        return CExportResult::NotDone();
    }
    CVadC3dWriter writer(vad, head);
    return run(writer);
}
