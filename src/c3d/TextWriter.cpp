/*
 * Writes a C3D document as delimited text, one section after another: the header lines and events
 * when the header is selected, then the selected groups, parameters, analog channels and points.
 * Write takes these sections in a fixed order and steps the progress once after each of the first
 * three. The points then step it once per frame written. Each record section keeps only the
 * records whose mask character is not '0'. Both data tables share one layout and one first-column
 * rule built from the export settings, and they cover the document's export frame range.
 */
#include "c3d/TextWriter.h"

#include "base/TextSink.h"
#include "c3d/C3dDoc.h"
#include "export/ColumnStats.h"
#include "shell/Tavix2App.h"

#include <vector>

namespace {

constexpr std::string_view kAxes[3] = {" X", " Y", " Z"};

std::vector<std::size_t> SelectedIndices(const std::string& mask, std::size_t count)
{
    // Ascending order, so the tables list records in file order.
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < count; ++i)
        if (CC3dDoc::IsSelected(mask, i))
            indices.push_back(i);
    return indices;
}

}  // namespace

CTextWriter::CTextWriter(const CC3dDoc& doc, const TextExportSettings& settings, std::string delimiter)
    : m_doc(doc), m_settings(settings), m_strDelimiter(std::move(delimiter))
{
}

uint64_t CTextWriter::CountSteps() const
{
    const uint64_t frames = m_doc.ExportFrameEnd() - m_doc.ExportFrameBegin();
    // Counts r × frames for the analog table, one per frame for the points and three for the steps
    // Write takes itself; 10 samples per frame over 100 frames gives 1000 + 100 + 3 = 1103.
    return m_doc.m_reader.m_nAnalogSamples * frames + frames + 3;
}

void CTextWriter::Write(CTextSink& sink, CExportProgress& progress)
{
    if (m_doc.m_bHeaderSel) {
        WriteTextHeader(sink);
        // Events follow the header lines and are written only when the file has any.
        if (!m_doc.m_reader.m_events.empty())
            WriteTextEvents(sink);
    }
    progress.Step();
    WriteTextGroups(sink);
    progress.Step();
    WriteTextParams(sink);
    progress.Step();
    WriteTextAnalog(sink, progress);
    // The point table is skipped once the sink has failed, which includes a failure while the
    // analog table was written.
    if (!sink.Failed())
        WriteTextPoints(sink, progress);
}

void CTextWriter::WriteTextHeader(CTextSink& sink) const
{
    // The first line holds the source path; every further line is one of the document's header
    // items.
    WriteTextHeaderLabel(sink, "OriginalFile", m_strDelimiter);
    sink.WriteField(m_doc.SourcePath());
    sink.Write('\n');
    for (const HeaderItem& item : m_doc.HeaderItems()) {
        WriteTextHeaderLabel(sink, item.m_strLabel, m_strDelimiter);
        // A negative precision marks an integer item, written from its integer value.
        if (item.m_nPrecision < 0)
            sink.WriteInt(item.m_nValue);
        else
            sink.WriteFixed(item.m_dValue, item.m_nPrecision);
        sink.Write('\n');
    }
}

void CTextWriter::WriteTextEvents(CTextSink& sink) const
{
    // Every event is written; events have no selection mask.
    std::vector<EventFields> events;
    for (const CEvent& event : m_doc.m_reader.m_events)
        events.push_back(MakeEventFields(event));
    WriteTextEventTable(sink, m_strDelimiter, events);
}

void CTextWriter::WriteTextGroups(CTextSink& sink) const
{
    std::vector<GroupFields> groups;
    const auto& all = m_doc.m_reader.m_groups;
    for (std::size_t i : SelectedIndices(m_doc.m_strGroupSel, all.size()))
        groups.push_back(MakeGroupFields(all[i]));
    // With no group selected the group table is left out entirely.
    if (!groups.empty())
        WriteTextGroupTable(sink, m_strDelimiter, groups);
}

void CTextWriter::WriteTextParams(CTextSink& sink) const
{
    std::vector<ParamFields> params;
    const auto& all = m_doc.m_reader.m_params;
    for (std::size_t i : SelectedIndices(m_doc.m_strParamSel, all.size())) {
        const CParam& param = all[i];
        // A string parameter (type -1) whose string count differs from its count, a negative count
        // taken as 0, is logged as an error but still written.
        if (param.m_nType == -1 && param.m_arrStrings.size() != static_cast<std::size_t>(std::max<int>(param.m_nCount, 0)))
            m_doc.GetApp().LogMessage("ERROR in " + m_doc.SourcePath() +
                                          " [CAdcDoc::WriteTextParams()] Incorrect Parameter Length",
                                      true, true);
        params.push_back(MakeParamFields(param, m_doc.m_reader.m_groups));
    }
    if (!params.empty())
        WriteTextParamTable(sink, m_strDelimiter, params);
}

TextLayout CTextWriter::Layout() const
{
    return {m_strDelimiter, m_settings.m_nColumnWidth, m_settings.m_bDelimitColNames != 0};
}

TextFirstColumn CTextWriter::FirstColumn(uint64_t firstIndex, double rate) const
{
    TextFirstColumn first;
    first.m_bCount = m_settings.m_bSamplesByFrame != 0;
    // With start-at-zero the count starts at 1 and the time at 0; otherwise both follow the
    // export's first index, so index 200 gives counts from 201 and times from 200.
    first.m_nCountStart = m_settings.m_bStartAtZero ? 1 : static_cast<int64_t>(firstIndex) + 1;
    first.m_nTimeStart = m_settings.m_bStartAtZero ? 0 : static_cast<int64_t>(firstIndex);
    first.m_dRate = rate;
    return first;
}

void CTextWriter::WriteTextAnalog(CTextSink& sink, CExportProgress& progress) const
{
    const CC3d& reader = m_doc.m_reader;
    // No analog table, not even a head row, when no channel is selected.
    const std::vector<std::size_t> channels = SelectedIndices(m_doc.m_strAnalogSel, reader.m_analog.size());
    if (channels.empty())
        return;
    const std::vector<std::string> labels = m_doc.AnalogLabels();
    const bool scaled = m_settings.m_bAnalogScaled != 0;
    std::vector<SampleColumn> columns;
    std::vector<std::string> names;
    for (std::size_t i : channels) {
        // Scaled channels get the set precision; raw channels are written with no decimals.
        columns.push_back(m_doc.AnalogColumn(static_cast<int>(i), scaled, scaled ? m_settings.m_nPrecision : 0));
        names.push_back(labels[i]);
    }
    const uint64_t r = reader.m_nAnalogSamples;
    TextChannelTable table;
    table.m_layout = Layout();
    // Analog rows are counted in samples: frames 5 to 15 at 4 samples per frame give a begin of 20
    // and 40 rows.
    table.m_nBegin = m_doc.ExportFrameBegin() * r;
    table.m_nRows = (m_doc.ExportFrameEnd() - m_doc.ExportFrameBegin()) * r;
    // The sample rate is samples per frame times frame rate in single precision, so 4 × 100 gives
    // 400.
    table.m_first = FirstColumn(table.m_nBegin, static_cast<float>(static_cast<float>(r) * reader.m_fFrameRate));
    table.m_bHeadRow = m_settings.m_bAnalogColNames != 0;
    table.m_bMeanStdDev = m_settings.m_bMeanStdDev != 0;
    WriteTextChannelTable(sink, progress, table, columns, names);
}

void CTextWriter::WritePointHead(CTextSink& sink, const std::vector<std::size_t>& points) const
{
    const TextLayout layout = Layout();
    const std::vector<std::string> labels = m_doc.PointLabels();
    // Only the title of a first column is wanted here, so index and rate do not matter.
    sink.Write(FirstColumn(0, 0.0).Title());
    for (std::size_t i : points) {
        for (std::string_view axis : kAxes)
            WriteTextHeadCell(sink, layout, labels[i], axis);
        if (m_settings.m_bShowResid)
            WriteTextHeadCell(sink, layout, labels[i], " Res");
        if (m_settings.m_bShowMask)
            WriteTextHeadCell(sink, layout, labels[i], " Msk");
        // With doubled limits and delimited names an empty column follows each point, matching the
        // extra delimiter in every row.
        if (m_settings.m_bDoubleLimitTrajectory && layout.m_bDelimitColNames)
            sink.Write(m_strDelimiter);
    }
    sink.Write('\n');
}

std::vector<SampleColumn> CTextWriter::PointColumns(const std::vector<std::size_t>& points) const
{
    const CC3d& reader = m_doc.m_reader;
    const bool intFile = reader.m_bIntFormat != 0;
    std::vector<SampleColumn> columns;
    for (std::size_t i : points) {
        const CSampleBuffer& buffer = reader.m_points[i].m_pSamples;
        SampleColumn c;
        // Only one of the two pointers is set, chosen by the file's storage format.
        c.m_pInts = intFile ? buffer.Ints() : nullptr;
        c.m_pReals = intFile ? nullptr : buffer.Reals();
        c.m_nSize = buffer.Size();
        // Integer coordinates are always scaled; the setting only gives them decimals.
        c.m_dFactor = intFile ? static_cast<double>(reader.m_fScale) : 1.0;
        // Integer coordinates get the set precision only when video scaling is on; real
        // coordinates always get it.
        c.m_nDecimals = intFile && !m_settings.m_bVideoScaled ? 0 : m_settings.m_nPrecision;
        columns.push_back(c);
    }
    return columns;
}

void CTextWriter::WritePointRow(CTextSink& sink, const std::vector<std::size_t>& points,
                                const std::vector<SampleColumn>& columns, uint64_t f, CColumnStats& stats,
                                std::string& mask) const
{
    const bool resid = m_settings.m_bShowResid != 0;
    const bool stat = m_settings.m_bMeanStdDev != 0;
    // Stats columns per point: X, Y, Z and the residual when it is shown; the mask text takes no
    // stats column.
    const std::size_t perPoint = resid ? 4 : 3;
    const int w = m_settings.m_nColumnWidth;
    for (std::size_t k = 0; k < points.size(); ++k) {
        for (uint64_t a = 0; a < 3; ++a) {
            // Axis a of frame f sits at 4f + a in the point's buffer, so only X, Y and Z are
            // written here.
            columns[k].WriteCell(sink, m_strDelimiter, 4 * f + a, w);
            if (stat)
                stats.Add(k * perPoint + a, columns[k].Value(4 * f + a));
        }
        if (resid || m_settings.m_bShowMask) {
            // One camera-mask read serves both the residual and the mask text; mask is refilled
            // for every point.
            const float residual = m_doc.m_reader.GetCameraMask(static_cast<int>(points[k]), static_cast<int>(f), mask);
            if (resid) {
                sink.Write(m_strDelimiter);
                sink.WriteFixed(residual, m_settings.m_nPrecision, w);
                if (stat)
                    stats.Add(k * perPoint + 3, residual);
            }
            if (m_settings.m_bShowMask) {
                sink.Write(m_strDelimiter);
                sink.Write(mask);
            }
        }
        // The extra delimiter after each point is what WritePointHead and WritePointStats match.
        if (m_settings.m_bDoubleLimitTrajectory)
            sink.Write(m_strDelimiter);
    }
}

void CTextWriter::WriteTextPoints(CTextSink& sink, CExportProgress& progress) const
{
    const CC3d& reader = m_doc.m_reader;
    const std::vector<std::size_t> points = SelectedIndices(m_doc.m_strPointSel, reader.m_points.size());
    if (points.empty())
        return;
    const std::vector<SampleColumn> columns = PointColumns(points);
    // The end is cut to the shortest point buffer: a buffer of 400 values holds 100 frames.
    uint64_t end = m_doc.ExportFrameEnd();
    for (const SampleColumn& c : columns)
        end = std::min<uint64_t>(end, c.m_nSize / 4);
    sink.Write('\n');
    if (m_settings.m_bVideoColNames)
        WritePointHead(sink, points);
    // With mean and deviation off the stats hold no columns, and WritePointRow adds nothing to
    // them.
    CColumnStats stats(m_settings.m_bMeanStdDev ? points.size() * (m_settings.m_bShowResid ? 4 : 3) : 0);
    const uint64_t begin = m_doc.ExportFrameBegin();
    const TextFirstColumn first = FirstColumn(begin, reader.m_fFrameRate);
    std::string mask;
    for (uint64_t f = begin; f < end; ++f) {
        // The first column gets the row's offset from the first exported frame.
        first.Write(sink, f - begin);
        WritePointRow(sink, points, columns, f, stats, mask);
        sink.Write('\n');
        progress.Step();
    }
    if (m_settings.m_bMeanStdDev) {
        // Every mean and deviation uses the first point column's decimals; points is not empty
        // here.
        const int decimals = columns.front().m_nDecimals;
        WritePointStats(sink, stats, points.size(), decimals, false);
        WritePointStats(sink, stats, points.size(), decimals, true);
    }
}

// The mask column gets an empty cell here, so each mean stays under its own head.
void CTextWriter::WritePointStats(CTextSink& sink, const CColumnStats& stats, std::size_t points,
                                  int decimals, bool deviation) const
{
    // Must match the per-point count in WritePointRow, as stats columns are indexed k × perPoint +
    // c.
    const std::size_t perPoint = m_settings.m_bShowResid ? 4 : 3;
    sink.Write(deviation ? "StdDev" : "Mean");
    for (std::size_t k = 0; k < points; ++k) {
        for (std::size_t c = 0; c < perPoint; ++c) {
            const std::size_t column = k * perPoint + c;
            sink.Write(m_strDelimiter);
            sink.WriteFixed(deviation ? stats.StdDev(column) : stats.Mean(column), decimals,
                            m_settings.m_nColumnWidth);
        }
        if (m_settings.m_bShowMask)
            sink.Write(m_strDelimiter);
        if (m_settings.m_bDoubleLimitTrajectory)
            sink.Write(m_strDelimiter);
    }
    sink.Write('\n');
}
