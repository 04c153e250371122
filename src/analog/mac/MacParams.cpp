#include "analog/mac/Mac.h"

namespace {

constexpr int kAnalogGroup = 1;
constexpr int16_t kInt = 2;

}  // namespace

void CMac::CreateGroups()
{
    AddGroup("ANALOG", "Analog Parameters", -1);
}

// Every channel starts as CHnnn at gain 1 and scale 1; the channel lines change that.
void CMac::CreateParameters()
{
    AddAnalogParams(kAnalogGroup, m_nChannels,
                    {.genScale = 10.0 / 2048.0, .gainType = kInt, .offsetType = kInt, .offset = 2048.0, .rate = m_fRate});
}
