/*
 * Publishes the BTS reader's settings as one ANALOG group of parameters. The setup file,
 * used-channel count, rate, execution method and footswitch flag are single values. Scale, gain,
 * filter cut-offs, rectification, integral, labels and units are per-slot arrays. Two helpers
 * build those arrays by calling a per-slot getter for each slot index in turn.
 */
#include "analog/bts/Bts.h"

namespace {

constexpr int16_t kInt = 2;

// Calls entry for slots 0 to kSlots - 1 in order and widens each result to double, so element i
// always belongs to slot i.
template <class Entry>
std::vector<double> SlotNumbers(Entry entry)
{
    std::vector<double> values;
    for (int slot = 0; slot < CBts::kSlots; ++slot)
        values.push_back(entry(slot));
    return values;
}

template <class Text>
std::vector<std::string> SlotTexts(Text text)
{
    std::vector<std::string> texts;
    for (int slot = 0; slot < CBts::kSlots; ++slot)
        texts.push_back(text(slot));
    return texts;
}

}  // namespace

void CBts::CreateGroups()
{
    // The group is added under -1, while every parameter below names group 1.
    AddGroup("ANALOG", "Analog Parameters", -1);
}

// The tables, labels and units carry all 32 slots whatever the channel count.
void CBts::CreateParameters()
{
    AddStrings(1, "SetupFile", "Name of setup file", {GetSetupFile()});
    // The last argument is true for the single-value entries and false for the per-slot arrays.
    AddNumbers(1, "Used", "Number of analog channels used", kInt, {double(GetStoredChannelCount())}, true);
    AddNumbers(1, "Scale", "Analog scale factors", kInt, SlotNumbers([this](int i) { return GetScale(i); }), false);
    AddNumbers(1, "Gain", "Channel Gain Factors", kInt, SlotNumbers([this](int i) { return GetGain(i); }), false);
    AddNumbers(1, "Hpfreq", "High Pass Cut Off freq", kInt, SlotNumbers([this](int i) { return GetHpfreq(i); }),
               false);
    AddNumbers(1, "Lpfreq", "Low Pass Cut Off freq", kInt, SlotNumbers([this](int i) { return GetLpfreq(i); }),
               false);
    AddNumbers(1, "Rectification", "Rectified:1, Raw:0", kInt,
               SlotNumbers([this](int i) { return GetRectification(i); }), false);
    AddNumbers(1, "Integral", "Integral value for signal", kInt,
               SlotNumbers([this](int i) { return GetIntegral(i); }), false);
    AddNumbers(1, "Rate", "Analog Sampling Rate", kInt, {double(GetRate())}, true);
    AddStrings(1, "Labels", "Analog labels", SlotTexts([this](int i) { return GetChannelLabel(i); }));
    AddStrings(1, "Units", "Analog units", SlotTexts([this](int i) { return GetChannelUnits(i); }));
    AddNumbers(1, "Execution", "Execution method", kInt, {double(GetExecution())}, true);
    AddNumbers(1, "FSWPresent", "Footswitch Present 1:ON , 0:OFF", kInt, {double(GetFswPresent())}, true);
}
