#include "analog/mac/Mac.h"

#include "base/NumberFormat.h"


namespace {

constexpr char kChannelMark = '~';
constexpr size_t kChannelSlots = 3;

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// 0.5, 0.25 and 0.125 for the amplifier gains 2, 4 and 8; every other gain scales by 1.
float ScaleOfGain(int gain)
{
    switch (gain) {
    case 2: return 0.5f;
    case 4: return 0.25f;
    case 8: return 0.125f;
    default: return 1.0f;
    }
}

}  // namespace

std::vector<std::string> CMac::SplitTokens(std::string_view line)
{
    std::vector<std::string> tokens;
    for (size_t blank = line.find(' '); blank != std::string_view::npos; blank = line.find(' ')) {
        std::string_view piece = line.substr(0, blank);
        while (!piece.empty() && IsWhiteSpace(piece.front()))
            piece.remove_prefix(1);
        if (!piece.empty())
            tokens.emplace_back(piece);
        line.remove_prefix(blank + 1);
    }
    tokens.emplace_back(line);
    return tokens;
}

bool CMac::SplitChannelLine(std::string_view line, std::vector<std::string>& slots)
{
    slots = SplitTokens(line);
    if (slots.size() <= kChannelSlots)
        return true;
    slots.clear();
    return false;
}

// Channel lines begin with '~'; empty lines among them are skipped. A line of another
// kind ends the section: with channels still waiting for their line it is the first
// data line, so no frame is lost; a file of no channels gives it up as described.
bool CMac::ReadChannelInfo(CLineSource& lines)
{
    std::string line;
    std::vector<std::string> slots;
    for (int i = 0;;) {
        const uint64_t start = lines.Position();
        if (!lines.ReadLine(line))
            return false;
        if (line.empty())
            continue;
        if (line.front() != kChannelMark) {
            if (m_nChannels > 0) {
                m_strCarriedLine = std::move(line);
                m_nCarriedLineAt = start;
                m_bCarriedLine = true;
            }
            return true;
        }
        if (SplitChannelLine(line, slots) && i < m_nChannels)
            StoreChannelLine(i, slots);
        if (++i >= m_nChannels)
            return true;
    }
}

// Only the slots the line fills are stored: a line of "~ 2" sets the gain and its
// scale and leaves the default label.
void CMac::StoreChannelLine(int channel, const std::vector<std::string>& slots)
{
    if (slots.size() >= 2) {
        const int gain = numfmt::ParseInt(slots[1]);
        SetElement("Analog", "Gain", channel, gain);
        SetElement("Analog", "Scale", channel, ScaleOfGain(gain));
    }
    const int labels = FindParameter("Analog", "Labels");
    if (slots.size() >= 3 && labels >= 0) {
        std::vector<std::string>& strings = m_params[static_cast<size_t>(labels)].m_arrStrings;
        if (static_cast<size_t>(channel) < strings.size())
            strings[static_cast<size_t>(channel)] = slots[2];
    }
}
