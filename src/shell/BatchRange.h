#pragma once
#include <cstdint>
#include <string>

class CConvertibleDoc;

struct BatchFrameRange {
    uint32_t m_nFirstFrame = 0;
    uint32_t m_nLastFrame = 0;
};

// Narrows an export range to a row's frames, both ends inclusive: the first frame
// becomes start when first <= start <= last, then the last frame becomes end when the
// (new) first <= end <= last. Anything else keeps that end of the range.
BatchFrameRange NarrowFrameRange(BatchFrameRange range, uint32_t start, uint32_t end);

// A row's frame text as a frame number: atoi, then taken as unsigned, so "-1" and
// other negatives fall outside every range.
uint32_t ParseBatchFrame(const std::string& text);

// Narrows the document's export range to the row's start and end texts.
void NarrowDocumentRange(CConvertibleDoc& doc, const std::string& startText,
                         const std::string& endText);
