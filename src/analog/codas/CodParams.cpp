#include "analog/codas/Cod.h"

#include "base/ByteReader.h"
#include "base/NumberFormat.h"

#include <string>
#include <vector>

namespace {

constexpr int kAnalogGroup = 1;
constexpr int16_t kInt = 2;
constexpr int16_t kFloat = 4;

// stem followed by the number from 1 in three digits at least.
std::vector<std::string> Numbered(const char* stem, size_t count)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < count; ++i) {
        const std::string digits = numfmt::UInt(i + 1);
        out.push_back(stem + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits);
    }
    return out;
}

}  // namespace

void CCod::CreateGroups()
{
    AddGroup("ANALOG", "Analog Parameters", -kAnalogGroup);
}

void CCod::CreateParameters()
{
    const size_t n = static_cast<size_t>(m_nChannels);
    const int g = kAnalogGroup;
    AddNumbers(g, "Gen_Scale", "General Scale Factor", kFloat, {1.0}, true);
    AddNumbers(g, "Used", "Number of analog channels used", kInt, {double(m_nChannels)}, true);
    AddNumbers(g, "Scale", "Analog scale factors", kFloat, std::vector<double>(n, 1.0), false);
    AddNumbers(g, "Gain", "Gain factors", kInt, std::vector<double>(n, 1.0), false);
    AddNumbers(g, "Offset", "Analog Offsets", kFloat, std::vector<double>(n, 0.0), false);
    AddStrings(g, "Units", "Analog units", std::vector<std::string>(n, "V"));
    AddStrings(g, "Labels", "Analog labels", Numbered("CH", n));
    AddStrings(g, "Descriptions", "Analog descriptions", Numbered("Channel ", n));
    AddNumbers(g, "Rate", "Analog Base Sampling Rate", kFloat, {m_fRate}, true);
}

// A record reaching into the marker word is no record: its channel keeps the defaults,
// as does one whose line cannot be turned into a scale and an offset.
void CCod::GetChannelScales()
{
    CByteReader in(m_head.data(), m_head.size());
    const uint64_t marker = Layout().m_nMarkerAt;
    for (int i = 0; i < m_nChannels; ++i) {
        const uint64_t at = kCodChannelRecordsAt + kCodChannelRecordSize * uint64_t(i);
        float scale = 1.0f;
        float offset = 0.0f;
        if (at + kCodChannelRecordSize <= marker) {
            const CodChannelLine line = DecodeCodChannelLine(in, at);
            if (in.Good() && CodChannelScale(line.m_dSlope, line.m_dIntercept, scale, offset)) {
                SetElement("ANALOG", "Scale", i, scale);
                SetElement("ANALOG", "Offset", i, offset);
                continue;
            }
        }
        Warn("Channel " + numfmt::Int(i + 1) + " keeps scale 1 and offset 0");
    }
}
