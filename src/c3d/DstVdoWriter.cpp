/*
 * Writes the VDO flavour of DST: a fixed first line, the marker, force-plate and EMG frequencies,
 * the extra lines and the plate corners, then the translated analog channels, the force-plate
 * outputs and the translated points. Channels and points pass through Translated, so only selected
 * records with a VDO name are written, under that name. The reader computes force-plate outputs
 * into one shared sample buffer through per-type tables of member functions. They are then scaled
 * by OutputFactor and written over the export range. A memory failure while sizing that buffer is
 * recorded with Fail and keeps the points from being written.
 */
#include "c3d/DstVdoWriter.h"

#include "base/CommaList.h"
#include "base/NumberFormat.h"
#include "base/TextSink.h"
#include "base/Ui.h"
#include "c3d/C3d.h"
#include "export/DstBlocks.h"
#include "export/SampleBuffer.h"

#include <algorithm>
#include <array>
#include <new>
#include <span>

namespace {

using PlateOutput = void (CC3d::*)(int plate, std::span<float> out) const;

constexpr int kOutputs = 6;  // FX FY FZ DX DY TZ, the plate mask's order
constexpr std::array<std::string_view, kOutputs> kOutputNames = {"FX", "FY", "FZ", "DX", "DY", "TZ"};
// Both tables are indexed by output in kOutputs order; type 2 plates use the first table and type
// 3 plates the second.
constexpr std::array<PlateOutput, kOutputs> kType2Outputs = {
    &CC3d::CalcType2Fx, &CC3d::CalcType2Fy, &CC3d::CalcType2Fz,
    &CC3d::CalcType2CopX, &CC3d::CalcType2CopY, &CC3d::CalcType2Tz,
};
constexpr std::array<PlateOutput, kOutputs> kType3Outputs = {
    &CC3d::CalcType3Fx, &CC3d::CalcType3Fy, &CC3d::CalcType3Fz,
    &CC3d::CalcType3CopX, &CC3d::CalcType3CopY, &CC3d::CalcType3Tz,
};

constexpr std::string_view kNoTranslations =
    "There are no marker name translations present in the system and so no marker data can be written to the DST "
    "file";

std::string PlateHead(int plate, std::string_view what)
{
    return "ForcePlate" + numfmt::Int(plate) + std::string(what);
}

// The rate gets two decimals, so 120 is written as 120.00.
void WriteRate(CTextSink& sink, std::string_view name, double rate)
{
    WriteDstValueHead(sink, name);
    sink.WriteFixed(rate, 2);
    sink.Write('\n');
}

// FY and FZ change sign; positions and the free moment go from file units to metres.
double OutputFactor(int output, float unitFactor)
{
    return output == 0 ? 1.0 : output <= 2 ? -1.0 : static_cast<double>(unitFactor);
}

}  // namespace

// The default allocator sizes the buffer through CSampleBuffer::Allocate; SetBufferAllocator can
// replace it.
CDstVdoWriter::CDstVdoWriter(const CExportSource& source, const CC3d& reader, std::string plateMask,
                             VdoSettings settings, Ui& ui)
    : m_source(source), m_reader(reader), m_strPlateSel(std::move(plateMask)), m_settings(std::move(settings)),
      m_ui(ui), m_allocator([](CSampleBuffer& buffer, std::size_t count) { buffer.Allocate(false, count); })
{
}

uint64_t CDstVdoWriter::CountVdoSteps() const
{
    // One step for the header, one per selected channel and point, and six per force plate.
    return 1 + SelectedIndices(m_source, ExportPart::Channels, m_source.ChannelCount()).size() +
           SelectedIndices(m_source, ExportPart::Points, m_source.PointCount()).size() +
           uint64_t{kOutputs} * static_cast<uint64_t>(m_reader.GetForcePlateCount());
}

void CDstVdoWriter::Write(CTextSink& sink, CExportProgress& progress)
{
    sink.Write("#!DST-2.0 VDO-2.0\n");
    WriteVdoHeader(sink);
    progress.Step();
    WriteVdoAnalog(sink, progress);
    // Points are skipped after a recorded failure or a failed sink.
    if (GetFailure().empty() && !sink.Failed())
        WriteVdoPoints(sink, progress);
}

void CDstVdoWriter::WriteVdoHeader(CTextSink& sink) const
{
    WriteRate(sink, "MarkerFrequency", m_source.FrameRate());
    WriteRate(sink, "ForcePlateFrequency", m_source.ChannelRate());
    WriteRate(sink, "EMGFrequency", m_source.ChannelRate());
    WriteVdoExtra(sink);
    // Corners are given in metres through the POINT:UNITS factor.
    WriteVdoCorners(sink, m_reader.GetPointUnitFactor());
}

// An entry whose variable begins with "$" or "!" gives its variable and its value (the
// text up to a second comma) on two lines, neither trimmed; any other entry nothing.
void CDstVdoWriter::WriteVdoExtra(CTextSink& sink) const
{
    std::vector<std::string> parts;
    for (const std::string& entry : m_settings.m_arrExtra) {
        SplitCommaList(entry, parts);
        if (parts[0].empty() || (parts[0][0] != '$' && parts[0][0] != '!'))
            continue;
        sink.WriteField(parts[0]);
        sink.Write('\n');
        if (parts.size() > 1)
            sink.WriteField(parts[1]);
        sink.Write('\n');
    }
}

// Each coordinate as the parameter shows it with three decimals (empty, so 0, past its
// end), in metres.
void CDstVdoWriter::WriteVdoCorners(CTextSink& sink, float unitFactor) const
{
    const CParam* corners = m_reader.GetParam("FORCE_PLATFORM", "CORNERS");
    // Without a CORNERS parameter no corner lines are written at all.
    if (!corners)
        return;
    const int plates = m_reader.GetForcePlateCount();
    for (int p = 1; p <= plates; ++p) {
        for (int c = 1; c <= 4; ++c) {
            WriteDstDataHead(sink, PlateHead(p, "Corner" + numfmt::Int(c)), 3);
            for (int k = 0; k < 3; ++k) {
                // Twelve values per plate and three per corner: for plate 2, corner 3, y, this
                // reads value 12 + 6 + 1 = 19.
                const std::string text = CC3d::FormatParamValue(corners, 12 * (p - 1) + 3 * (c - 1) + k, 3);
                if (k > 0)
                    sink.Write("  ");
                sink.WriteFixed(numfmt::ParseDouble(text) * static_cast<double>(unitFactor), 3);
            }
            sink.Write('\n');
        }
    }
}

std::vector<std::pair<std::size_t, const std::string*>> CDstVdoWriter::Translated(
    ExportPart part, const std::vector<std::string>& labels) const
{
    std::vector<std::pair<std::size_t, const std::string*>> records;
    // The returned name points into the label table held by the settings, so it lives as long as
    // this writer.
    for (const std::size_t i : SelectedIndices(m_source, part, labels.size()))
        if (const std::string* name = m_settings.m_labels.Translate(labels[i]))
            records.emplace_back(i, name);
    return records;
}

void CDstVdoWriter::WriteVdoAnalog(CTextSink& sink, CExportProgress& progress)
{
    // The frame range times the samples per frame gives the sample range; channels are scaled and
    // written with three decimals.
    const uint64_t r = m_source.SamplesPerFrame();
    for (const auto& [channel, name] : Translated(ExportPart::Channels, m_source.ChannelLabels())) {
        WriteDstDataHead(sink, *name, 1);
        WriteDstSamples(sink, m_source.ChannelColumn(channel, true, 3), m_source.ExportFrameBegin() * r,
                        m_source.ExportFrameEnd() * r);
        progress.Step();
        if (sink.Failed())
            return;
    }
    // A failed sink returns above, before any plate is written.
    WriteVdoPlates(sink, progress);
}

// One buffer of a value per analog sample of the file serves every output in turn.
void CDstVdoWriter::WriteVdoPlates(CTextSink& sink, CExportProgress& progress)
{
    const int plates = m_reader.GetForcePlateCount();
    const float unitFactor = m_reader.GetPointUnitFactor();
    // Without a TYPE parameter no plate output is written, but all six steps per plate are still
    // taken so the progress reaches its count.
    if (!m_reader.GetParam("FORCE_PLATFORM", "TYPE")) {
        for (int step = 0; step < kOutputs * plates; ++step)
            progress.Step();
        return;
    }
    CSampleBuffer buffer;
    try {
        // The buffer holds one value per analog sample of the whole file, not just the export
        // range.
        m_allocator(buffer, m_reader.GetAnalogSampleCount());
    } catch (const std::bad_alloc&) {
        // On failure the plate steps are not taken.
        Fail("Not Enough Memory");
        return;
    }
    for (int p = 0; p < plates; ++p) {
        const int type = m_reader.GetForcePlateType(p);
        for (int k = 0; k < kOutputs; ++k) {
            // Plates of other types and unselected outputs write nothing but still take their
            // step.
            if ((type == 2 || type == 3) && IsPlateOutputSelected(p, k))
                WriteVdoPlateOutput(sink, p, type, k, unitFactor, buffer);
            progress.Step();
            if (sink.Failed())
                return;
        }
    }
}

bool CDstVdoWriter::IsPlateOutputSelected(int plate, int output) const
{
    // Six mask characters per plate: for plate 1 (the second), output FZ is character 6 + 2 = 8,
    // and a position past the mask means unselected.
    const std::size_t at = std::size_t{kOutputs} * static_cast<std::size_t>(plate) + static_cast<std::size_t>(output);
    return at < m_strPlateSel.size() && m_strPlateSel[at] == '1';
}

void CDstVdoWriter::WriteVdoPlateOutput(CTextSink& sink, int plate, int type, int output, float unitFactor,
                                        CSampleBuffer& buffer) const
{
    // The reader fills the buffer for this plate and output before it is written.
    const PlateOutput calc = (type == 2 ? kType2Outputs : kType3Outputs)[static_cast<std::size_t>(output)];
    (m_reader.*calc)(plate, std::span<float>(buffer.Reals(), buffer.Size()));
    // Heads number the plates from 1.
    WriteDstValueHead(sink, PlateHead(plate + 1, kOutputNames[static_cast<std::size_t>(output)]));
    SampleColumn column;
    column.m_pReals = buffer.Reals();
    column.m_nSize = buffer.Size();
    column.m_dFactor = OutputFactor(output, unitFactor);
    column.m_nDecimals = m_settings.m_nPrecision;
    const uint64_t r = m_source.SamplesPerFrame();
    WriteDstSamples(sink, column, m_source.ExportFrameBegin() * r, m_source.ExportFrameEnd() * r);
}

void CDstVdoWriter::WriteVdoPoints(CTextSink& sink, CExportProgress& progress) const
{
    const float unitFactor = m_reader.GetPointUnitFactor();
    // The message only informs; the loop below still runs.
    if (m_settings.m_labels.Empty())
        m_ui.ShowMessage(std::string(kNoTranslations));
    for (const auto& [point, name] : Translated(ExportPart::Points, m_source.PointLabels())) {
        WriteDstDataHead(sink, *name, 3);
        WriteVdoPoint(sink, point, unitFactor);
        progress.Step();
        if (sink.Failed())
            return;
    }
}

// X, Y and Z in metres, each followed by a blank: integer files scale the raw words by
// the file's scale factor whatever the video scaling setting says.
void CDstVdoWriter::WriteVdoPoint(CTextSink& sink, std::size_t point, float unitFactor) const
{
    const SampleColumn xyz = m_source.PointColumn(point, true, 3);
    const double factor = unitFactor;
    // Four values per frame, with the end capped at the frames the column holds.
    const uint64_t end = std::min<uint64_t>(m_source.ExportFrameEnd(), xyz.m_nSize / 4);
    for (uint64_t f = m_source.ExportFrameBegin(); f < end; ++f) {
        for (uint64_t k = 0; k < 3; ++k) {
            sink.WriteFixed(factor * xyz.Value(4 * f + k), 3);
            sink.Write(' ');
        }
        sink.Write('\n');
    }
}
