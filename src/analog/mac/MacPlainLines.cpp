#include "analog/mac/Mac.h"

#include "analog/FrameChunks.h"

#include <vector>

namespace {

// A data line as the line-by-line read takes it: width characters that hold no line
// feed and no end-of-text byte and do not begin with the skip mark, then the line end,
// CR LF or an LF with no CR before it.
bool IsPlainLine(const uint8_t* p, size_t width, bool crlf)
{
    bool odd = p[0] == CMac::kSkippedMark;
    for (size_t i = 0; i < width; ++i)
        odd |= (p[i] == '\n') | (p[i] == CLineSource::kEndOfText);
    if (crlf)
        return !odd && p[width] == '\r' && p[width + 1] == '\n';
    return !odd && p[width] == '\n' && p[width - 1] != '\r';
}

}  // namespace

// The first data line has been read from firstLineAt. When it and the lines after it, up
// to the one before the last the header announces, are all alike (2N characters and the
// same line end), they are read in large blocks on the worker pool and the line-by-line
// read goes on at the last: the frames held are returned. Any other line (skipped,
// empty, of another length or line end, the end of the text) leaves the lines where they
// were and returns 1, so the line-by-line read meets it as it always has.
uint32_t CMac::ReadPlainLines(CLineSource& lines, uint64_t firstLineAt)
{
    const size_t width = 2 * size_t(m_nChannels);
    const uint64_t lineBytes = lines.Position() - firstLineAt;
    if (lines.Ended() || width == 0 || m_nExpectedFrames < 3 || (lineBytes != width + 1 && lineBytes != width + 2))
        return 1;
    const bool crlf = lineBytes == width + 2;
    const std::vector<int16_t*> dest = ChannelWords();
    const auto decode = [&](const uint8_t* raw, uint64_t first, size_t count, const auto& at) {
        for (size_t k = 0; k < count; ++k)
            if (!IsPlainLine(raw + at(k), width, crlf))
                return false;
        ScatterChannels(raw, count, at, dest, first, [](const uint8_t* pair) {
            return DecodeSample(static_cast<char>(pair[0]), static_cast<char>(pair[1]));
        });
        return true;
    };
    const uint64_t frames = m_nExpectedFrames - 1;
    const FramesRead read =
        ReadFrameChunks(lines.File(), FramePlacement(firstLineAt, lineBytes), frames, lineBytes, decode);
    if (read.m_bRefused || read.m_nError != 0 || read.m_nWhole < frames)
        return 1;
    lines.Seek(firstLineAt + frames * lineBytes);
    return static_cast<uint32_t>(frames);
}
