/*
 * Applies a batch row's start and end frame texts to a document's export range. A value that lies
 * outside the range leaves that end of the range unchanged.
 */
#include "shell/BatchRange.h"

#include "base/NumberFormat.h"
#include "shell/ConvertibleDoc.h"

BatchFrameRange NarrowFrameRange(BatchFrameRange range, uint32_t start, uint32_t end)
{
    if (range.m_nFirstFrame <= start && start <= range.m_nLastFrame)
        range.m_nFirstFrame = start;
    // The end is tested against the first frame as already moved. With range 0..100, start 40 and
    // end 20, the result is 40..100.
    if (range.m_nFirstFrame <= end && end <= range.m_nLastFrame)
        range.m_nLastFrame = end;
    return range;
}

uint32_t ParseBatchFrame(const std::string& text)
{
    return static_cast<uint32_t>(numfmt::ParseInt(text));
}

void NarrowDocumentRange(CConvertibleDoc& doc, const std::string& startText,
                         const std::string& endText)
{
    const BatchFrameRange range = NarrowFrameRange({doc.GetFirstFrame(), doc.GetLastFrame()},
                                                   ParseBatchFrame(startText),
                                                   ParseBatchFrame(endText));
    doc.SetExportRange(range.m_nFirstFrame, range.m_nLastFrame);
}
