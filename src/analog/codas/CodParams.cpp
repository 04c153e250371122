#include "analog/codas/Cod.h"

#include "base/ByteReader.h"
#include "base/NumberFormat.h"

#include <string>
#include <vector>

namespace {

constexpr int kAnalogGroup = 1;
constexpr int16_t kInt = 2;
constexpr int16_t kFloat = 4;

}  // namespace

void CCod::CreateGroups()
{
    AddGroup("ANALOG", "Analog Parameters", -kAnalogGroup);
}

void CCod::CreateParameters()
{
    AddAnalogParams(kAnalogGroup, m_nChannels,
                    {.genScale = 1.0, .gainType = kInt, .offsetType = kFloat, .offset = 0.0, .rate = m_fRate});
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
