#pragma once
#include "export/TextBlocks.h"
#include "shell/ExporterFrame.h"
#include "shell/Settings.h"

#include <cstdint>
#include <string>
#include <vector>

class CColumnStats;
class CExportSource;
class CLogPort;
class CTextSink;

// The delimited text export of a document: header list, event, group and parameter
// tables, then the analog table (one row per sample) and the point table (one row per
// frame). The parameter-length report goes to the log port.
class CTextWriter final : public CExportWriter {
public:
    CTextWriter(const CExportSource& source, const TextExportSettings& settings, std::string delimiter,
                CLogPort& log);

    uint64_t CountSteps() const override;
    void Write(CTextSink& sink, CExportProgress& progress) override;

    void WriteTextHeader(CTextSink& sink) const;
    void WriteTextEvents(CTextSink& sink) const;
    void WriteTextGroups(CTextSink& sink) const;
    void WriteTextParams(CTextSink& sink) const;
    void WriteTextAnalog(CTextSink& sink, CExportProgress& progress) const;
    void WriteTextPoints(CTextSink& sink, CExportProgress& progress) const;

private:
    TextLayout Layout() const;
    TextFirstColumn FirstColumn(uint64_t firstIndex, double rate) const;
    void WritePointHead(CTextSink& sink, const std::vector<std::size_t>& points) const;
    std::vector<SampleColumn> PointColumns(const std::vector<std::size_t>& points) const;
    void WritePointRow(CTextSink& sink, const std::vector<std::size_t>& points,
                       const std::vector<SampleColumn>& columns, uint64_t frame, std::string& mask) const;
    void AddPointStats(CColumnStats& stats, const std::vector<std::size_t>& points,
                       const std::vector<SampleColumn>& columns, uint64_t frame, std::string& mask) const;
    void WritePointStats(CTextSink& sink, const CColumnStats& stats, std::size_t points,
                         int decimals, bool deviation) const;

    const CExportSource& m_source;
    CLogPort& m_log;
    TextExportSettings m_settings;
    std::string m_strDelimiter;
};
