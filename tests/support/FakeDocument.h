#pragma once
#include "base/TextSink.h"
#include "export/DocumentCore.h"

#include <optional>
#include <string>
#include <vector>

// A document of a format made up in the test: groups, parameters and channels set by
// hand, frames from 1, and exporters that record their calls (the full DST one runs a
// one-line writer through the exporter frame when asked).
class CLineWriter final : public CExportWriter {
public:
    // One step announced and one step taken, so the progress ends exactly full.
    uint64_t CountSteps() const override { return 1; }
    void Write(CTextSink& sink, CExportProgress& progress) override
    {
        sink.Write("line\n");
        progress.Step();
    }
};

class CFakeDoc final : public CDocumentCore {
public:
    CFakeDoc(CTavix2App& app, const CFormatDescriptor& format) : CDocumentCore(app, format) {}

    CExportResult ExportText(const std::string& path) override { return Record("text " + path); }
    CExportResult ExportC3d(const std::string& path) override { return Record("c3d " + path); }
    const std::string& SourcePath() const override { return m_strPath; }
    const std::vector<CGroup>& Groups() const override { return m_groups; }
    const std::vector<CParam>& Params() const override { return m_params; }
    std::size_t ChannelCount() const override { return m_nChannels; }
    // Frames are numbered from 1 to m_nFrames, so m_nFrames = 0 gives an empty range.
    uint32_t FileFirstFrame() const override { return 1; }
    uint32_t FileLastFrame() const override { return m_nFrames; }
    std::vector<std::string> AnalogLabels() const override { return m_labels; }
    // m_header computes the header items from this document's own getters.
    std::vector<HeaderItem> HeaderItems(HeaderFor use) const override { return m_header.Items(use, *this); }

    std::string m_strPath;
    bool m_bReads = true;
    std::vector<CGroup> m_groups;
    std::vector<CParam> m_params;
    std::size_t m_nChannels = 3;
    std::vector<std::string> m_labels;
    uint32_t m_nFrames = 100000;
    std::vector<std::string> m_calls;
    // Every recording exporter returns this one shared result; a test changes it to simulate a
    // failure.
    CExportResult m_recordedResult = CExportResult::Written(7);  // what a recording exporter returns
    bool m_bRunFrame = false;
    bool m_bWritesEmgReport = true;
    HeaderFields<CFakeDoc> m_header;  // over the document itself

protected:
    bool ReadFile(const std::string& path) override
    {
        m_strPath = path;
        // The path is stored even when reading is made to fail.
        return m_bReads;
    }
    void EmptyReader() override { m_calls.push_back("empty"); }
    CExportResult ExportDstFull(const std::string& path) override
    {
        // Without m_bRunFrame the call is only recorded, and no file is written.
        if (!m_bRunFrame)
            return Record("full " + path);
        CLineWriter writer;
        return RunExport(path, writer);
    }
    std::optional<CExportResult> ExportDstExp(const std::string& path) override
    {
        // With m_bWritesEmgReport false, nothing is recorded and no result is given at all.
        if (!m_bWritesEmgReport)
            return std::nullopt;
        return Record("emg " + path);
    }

private:
    // Appends the call in the order made, so tests can compare the whole sequence.
    CExportResult Record(std::string call)
    {
        m_calls.push_back(std::move(call));
        return m_recordedResult;
    }
};

// Only the name and number are set; the other members keep their defaults.
inline CGroup Group(const char* name, int number)
{
    CGroup g;
    g.m_strName = name;
    g.m_nNumber = number;
    return g;
}

inline CParam Param(const char* name, int group)
{
    CParam p;
    p.m_strName = name;
    p.m_nGroup = group;
    return p;
}
