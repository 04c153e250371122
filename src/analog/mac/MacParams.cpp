#include "analog/mac/Mac.h"

#include "export/DataLabels.h"

namespace {

constexpr int kAnalogGroup = 1;
constexpr int16_t kInt = 2;
constexpr int16_t kFloat = 4;

std::vector<std::string> Numbered(std::string_view prefix, int count)
{
    return BuildDataLabels({}, static_cast<size_t>(count), prefix, 3);
}

}  // namespace

void CMac::CreateGroups()
{
    AddGroup("ANALOG", "Analog Parameters", -1);
}

// Every channel starts as CHnnn at gain 1 and scale 1; the channel lines change that.
void CMac::CreateParameters()
{
    const int n = m_nChannels;
    const auto each = [n](double value) { return std::vector<double>(static_cast<size_t>(n), value); };
    AddNumbers(kAnalogGroup, "Gen_Scale", "General Scale Factor", kFloat, {10.0 / 2048.0}, true);
    AddNumbers(kAnalogGroup, "Used", "Number of analog channels used", kInt, {double(n)}, true);
    AddNumbers(kAnalogGroup, "Scale", "Analog scale factors", kFloat, each(1.0), false);
    AddNumbers(kAnalogGroup, "Gain", "Gain factors", kInt, each(1.0), false);
    AddNumbers(kAnalogGroup, "Offset", "Analog Offsets", kInt, each(2048.0), false);
    AddStrings(kAnalogGroup, "Units", "Analog units", std::vector<std::string>(static_cast<size_t>(n), "V"));
    AddStrings(kAnalogGroup, "Labels", "Analog labels", Numbered("CH", n));
    AddStrings(kAnalogGroup, "Descriptions", "Analog descriptions", Numbered("Channel ", n));
    AddNumbers(kAnalogGroup, "Rate", "Analog Base Sampling Rate", kFloat, {m_fRate}, true);
}
