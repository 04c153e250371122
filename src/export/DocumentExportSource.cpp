/*
 * Adapts a CDocumentCore to the CExportSource interface by forwarding each query to the document's
 * fields, its reader hooks or its format descriptor, so a writer can read masks, range, labels and
 * counts without knowing the document's format. Only a reference is held, so the document must
 * outlive this source and any export run that uses it. Each call reads the document's state at
 * that moment, so mask or range changes made before a run show up in it.
 */
#include "export/DocumentExportSource.h"

#include "export/DocumentCore.h"

const std::string& CDocumentExportSource::SourcePath() const
{
    return m_doc.SourcePath();
}

bool CDocumentExportSource::HeaderSelected() const
{
    return m_doc.m_bHeaderSel != 0;
}

std::vector<HeaderItem> CDocumentExportSource::DstHeaderItems() const
{
    return m_doc.HeaderItems(HeaderFor::Dst);
}

std::vector<HeaderItem> CDocumentExportSource::TextHeaderItems() const
{
    return m_doc.HeaderItems(HeaderFor::Text);
}

std::span<const CGroup> CDocumentExportSource::Groups() const
{
    return m_doc.Groups();
}

std::span<const CParam> CDocumentExportSource::Params() const
{
    return m_doc.Params();
}

bool CDocumentExportSource::ReplacesBlanksInBlockHeads() const
{
    return m_doc.Format().m_bBlanksToUnderscoreInHeads;
}

std::string_view CDocumentExportSource::ParamReportTag() const
{
    return m_doc.Format().m_strParamReportTag;
}

// Each part reads its own mask string on the document, so a mask shorter than the record count
// leaves the later records selected.
bool CDocumentExportSource::IsSelected(ExportPart part, std::size_t index) const
{
    switch (part) {
    case ExportPart::Groups: return CDocumentCore::IsSelected(m_doc.m_strGroupSel, index);
    case ExportPart::Params: return CDocumentCore::IsSelected(m_doc.m_strParamSel, index);
    case ExportPart::Channels: return CDocumentCore::IsSelected(m_doc.m_strAnalogSel, index);
    case ExportPart::Points: return CDocumentCore::IsSelected(m_doc.m_strPointSel, index);
    }
    // Reached only for an ExportPart value outside the four cases above; such a value selects
    // nothing.
    return false;
}

uint64_t CDocumentExportSource::ExportFrameBegin() const
{
    return m_doc.ExportFrameBegin();
}

uint64_t CDocumentExportSource::ExportFrameEnd() const
{
    return m_doc.ExportFrameEnd();
}

std::size_t CDocumentExportSource::ChannelCount() const
{
    return m_doc.ChannelCount();
}

std::vector<std::string> CDocumentExportSource::ChannelLabels() const
{
    return m_doc.AnalogLabels();
}

bool CDocumentExportSource::HasPoints() const
{
    // Points count as present only when the descriptor has a point default; what PointCount
    // returns plays no part here.
    return m_doc.Format().m_pPointDefault != nullptr;
}

std::size_t CDocumentExportSource::PointCount() const
{
    return m_doc.PointCount();
}

std::vector<std::string> CDocumentExportSource::PointLabels() const
{
    return m_doc.PointLabels();
}
