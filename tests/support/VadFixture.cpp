/*
 * Serializes a CVadFixture as the header fields in order, then one description per channel, then
 * frame-major samples, with every number written low byte first through PutWord. CCarFixture
 * collects lines through chained calls and joins them with the chosen line end.
 */
#include "support/VadFixture.h"

#include <algorithm>

namespace {

void PutWord(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutLong(std::vector<uint8_t>& out, uint32_t v)
{
    PutWord(out, static_cast<uint16_t>(v & 0xFFFF));
    PutWord(out, static_cast<uint16_t>(v >> 16));
}

// Longer text is cut and shorter text zero-padded, so each field takes exactly size bytes.
void PutText(std::vector<uint8_t>& out, const std::string& text, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        out.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}

}  // namespace

std::vector<uint8_t> CVadFixture::Build() const
{
    std::vector<uint8_t> out;
    PutText(out, tag, 4);
    PutWord(out, 0);
    PutWord(out, static_cast<uint16_t>(videoRate));
    PutLong(out, static_cast<uint32_t>(videoSync));
    PutLong(out, static_cast<uint32_t>(analogRate));
    // With total unset, channels 2 and frames 10, the header holds 20; negative channels count as
    // 0 here.
    PutLong(out, total ? *total : static_cast<uint32_t>(std::max<int>(channels, 0)) * frames);
    PutWord(out, static_cast<uint16_t>(channels));
    for (int c = 0; c < channels; ++c) {
        const bool given = static_cast<std::size_t>(c) < descs.size();
        PutWord(out, static_cast<uint16_t>(c));
        PutWord(out, static_cast<uint16_t>(100 + c));
        // Channels past the end of descs get generated names, e.g. index 2 becomes "L3" and "Desc
        // 3".
        PutText(out, given ? descs[c].first : "L" + std::to_string(c + 1), 12);
        PutText(out, given ? descs[c].second : "Desc " + std::to_string(c + 1), 32);
    }
    for (uint32_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            PutWord(out, static_cast<uint16_t>(sample(c, f)));
    // A cutBytes larger than the output empties it rather than underflowing.
    out.resize(out.size() - std::min(cutBytes, out.size()));
    return out;
}

CCarFixture& CCarFixture::Section(const std::string& name)
{
    m_lines.push_back("[" + name + "]");
    return *this;
}

CCarFixture& CCarFixture::Key(const std::string& key, const std::string& value)
{
    m_lines.push_back(key + "=" + value);
    return *this;
}

CCarFixture& CCarFixture::Line(const std::string& line)
{
    m_lines.push_back(line);
    return *this;
}

std::string CCarFixture::Text(bool crlf) const
{
    std::string text;
    for (const std::string& line : m_lines)
        text += line + (crlf ? "\r\n" : "\n");
    return text;
}
