#pragma once
#include "shell/ExporterFrame.h"
#include "shell/Settings.h"

#include <cstddef>
#include <cstdint>
#include <string>

class CExportSource;
class CTextSink;
struct SampleColumn;

// The full DST flavour of a document: first line, original file, header block and
// events, then the selected groups, parameters, analog channels and points.
class CDstFullWriter final : public CExportWriter {
public:
    CDstFullWriter(const CExportSource& source, const DstExportSettings& settings, std::string firstLine);

    uint64_t CountSteps() const override;
    void Write(CTextSink& sink, CExportProgress& progress) override;

    void WriteDstHeader(CTextSink& sink) const;
    void WriteDstEvents(CTextSink& sink) const;
    void WriteDstGroups(CTextSink& sink, CExportProgress& progress) const;
    void WriteDstParams(CTextSink& sink, CExportProgress& progress) const;
    void WriteDstAnalog(CTextSink& sink, CExportProgress& progress) const;
    void WriteDstPoints(CTextSink& sink, CExportProgress& progress) const;

private:
    // The value lines of frames begin .. end - 1 of one point.
    void WriteDstPointRows(CTextSink& sink, std::size_t point, const SampleColumn& xyz, uint64_t begin,
                           uint64_t end) const;

    const CExportSource& m_source;
    DstExportSettings m_settings;
    std::string m_strFirstLine;
};
