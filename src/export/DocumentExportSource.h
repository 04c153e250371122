#pragma once
#include "export/ExportSource.h"

class CDocumentCore;

// The part of an export source every document on the document core gives alike: path,
// header selection, the descriptor's header items, block-head rule and report tag,
// groups, parameters, the masks, the export range, channel and point counts and
// labels. A format adds its samples.
class CDocumentExportSource : public CExportSource {
public:
    explicit CDocumentExportSource(const CDocumentCore& doc) : m_doc(doc) {}

    const std::string& SourcePath() const override;
    bool HeaderSelected() const override;
    std::vector<HeaderItem> DstHeaderItems() const override;
    std::vector<HeaderItem> TextHeaderItems() const override;
    std::span<const CGroup> Groups() const override;
    std::span<const CParam> Params() const override;
    bool ReplacesBlanksInBlockHeads() const override;
    std::string_view ParamReportTag() const override;
    bool IsSelected(ExportPart part, std::size_t index) const override;
    uint64_t ExportFrameBegin() const override;
    uint64_t ExportFrameEnd() const override;
    std::size_t ChannelCount() const override;
    std::vector<std::string> ChannelLabels() const override;
    bool HasPoints() const override;
    std::size_t PointCount() const override;
    std::vector<std::string> PointLabels() const override;

private:
    const CDocumentCore& m_doc;
};
