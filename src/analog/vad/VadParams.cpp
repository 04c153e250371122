// The groups and parameters a VAD reader builds from its header and parameter file.
#include "analog/vad/CarFile.h"
#include "analog/vad/Vad.h"

#include "base/SafeMath.h"
#include "base/LogPort.h"
#include "base/NumberFormat.h"
#include "shell/Tavix2App.h"

#include <cstdio>
#include <initializer_list>

namespace {

constexpr int kMaxPlates = 255;  // plates enter the dimension bytes as one byte
constexpr int kAnalog = 1;
constexpr int kForcePlatform = 2;
constexpr int kPoint = 3;

enum : int16_t { kByte = 1, kInt = 2, kFloat = 4 };

std::string Numbered(const char* pattern, int i)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, i);
    return text;
}

// Field `field` (from 1) of a comma list, or null when the list is shorter.
const std::string* Field(const std::vector<std::string>& fields, std::size_t field)
{
    return field <= fields.size() ? &fields[field - 1] : nullptr;
}

std::vector<std::string> Fields(const CCarFile& car, std::string_view section, std::string_view key,
                                std::string_view def)
{
    std::vector<std::string> fields;
    CTavix2App::ParseCommaList(car.GetString(section, key, def), fields);
    return fields;
}

// count fields of a plate key (atof or atoi), "0.0" or "0" for a missing field.
void AppendPlateFields(const CCarFile& car, const std::string& section, const char* key, std::size_t count,
                       bool real, std::vector<double>& values)
{
    const std::vector<std::string> fields = Fields(car, section, key, " ");
    for (std::size_t i = 1; i <= count; ++i) {
        const std::string* f = Field(fields, i);
        values.push_back(real ? numfmt::ParseDouble(f ? *f : "0.0") : numfmt::ParseInt(f ? *f : "0"));
    }
}

// Field `field` of a channel key's fields; fallback when the key has fewer.
std::string ChannelField(const std::vector<std::string>& fields, std::size_t field, const std::string& fallback)
{
    const std::string* f = Field(fields, field);
    return f ? *f : fallback;
}

}  // namespace

void CVad::CreateGroups()
{
    AddGroup("ANALOG", "Analog Parameters", -kAnalog);
    AddGroup("FORCE_PLATFORM", "Force Platform Parameters", -kForcePlatform);
    AddGroup("POINT", "Point Parameters", -kPoint);
}

void CVad::CreateParameters(const CCarFile& car)
{
    const int n = m_nChannels;
    std::vector<double> scales, offsets;
    std::vector<std::string> units, labels, descriptions;
    for (int i = 1; i <= n; ++i) {
        // One read of the key: a missing key gives each field the default it has when
        // read alone (units "None"); a short one gives the fallbacks (units "V").
        const std::string label = Numbered("CH%03d", i);
        const std::string description = Numbered("Channel %03d", i);
        const std::vector<std::string> fields = Fields(car, "Analogue", Numbered("Channel%d", i),
                                                       "0, 1, 1, 1.0,2048,None," + label + "," + description);
        scales.push_back(safemath::NarrowToFloat(numfmt::ParseDouble(ChannelField(fields, 4, "1.0"))));
        offsets.push_back(numfmt::ParseInt(ChannelField(fields, 5, "2048")));
        units.push_back(ChannelField(fields, 6, "V"));
        labels.push_back(ChannelField(fields, 7, label));
        descriptions.push_back(ChannelField(fields, 8, description));
    }
    const double genScale = numfmt::ParseDouble(car.GetString("Analogue", "GeneralScale", "0.004885"));
    AddNumbers(kAnalog, "Gen_Scale", "General Scale Factor", kFloat, {genScale}, true);
    AddNumbers(kAnalog, "Rate", "Analog Base Sampling Rate", kFloat, {m_fAnalogRate}, true);
    AddNumbers(kAnalog, "Used", "Number of analog channels used", kInt, {static_cast<double>(n)}, true);
    AddNumbers(kAnalog, "Scale", "Analog scale factors", kFloat, scales, false);
    AddNumbers(kAnalog, "Offset", "Analog Offsets", kInt, offsets, false);
    AddStrings(kAnalog, "Units", "Analog units", std::move(units));
    AddStrings(kAnalog, "Labels", "Analog labels", std::move(labels));
    AddStrings(kAnalog, "Descriptions", "Analog descriptions", std::move(descriptions));
}

// The plate count reads like a private-profile integer (below 0 is 0) and is held to
// what one dimension byte can carry.
int CVad::ReadPlateCount(const CCarFile& car) const
{
    const int count = car.GetInt("ForcePlates", "Count", 0);
    if (count <= kMaxPlates)
        return count;
    m_log.LogMessage("Warning in " + m_strParamFile + " : Count " + numfmt::Int(count) + " is read as 255", false,
                     true);
    return kMaxPlates;
}

void CVad::CreateForcePlateParameters(const CCarFile& car)
{
    const int plates = ReadPlateCount(car);
    const std::vector<std::string> zero = Fields(car, "ForcePlates", "Zero", "1,10");
    std::vector<double> zeroValues;
    for (std::size_t i = 1; i <= 2; ++i)
        zeroValues.push_back(Field(zero, i) ? numfmt::ParseInt(zero[i - 1]) : 0);
    std::vector<double> types, corners, origins, channels;
    for (int p = 1; p <= plates; ++p) {
        const std::string section = Numbered("ForcePlate%d", p);
        types.push_back(car.GetInt(section, "Type", 2));
        AppendPlateFields(car, section, "Corners", 12, true, corners);
        AppendPlateFields(car, section, "Origin", 3, true, origins);
        AppendPlateFields(car, section, "Channels", 6, false, channels);
    }
    // The plate arrays carry the plates in their last dimension.
    const auto shape = [this](std::initializer_list<int> dims) {
        CParam& p = m_params.back();
        p.m_pDims.clear();
        for (int d : dims)
            p.m_pDims.push_back(static_cast<uint8_t>(d));
        p.m_nDims = static_cast<uint8_t>(p.m_pDims.size());
    };
    AddNumbers(kForcePlatform, "Used", "Number of force plates used", kByte, {static_cast<double>(plates)}, true);
    AddNumbers(kForcePlatform, "Zero", "Frame interval to have zero offset", kInt, zeroValues, false);
    AddNumbers(kForcePlatform, "Type", "Force platform type", kInt, types, false);
    AddNumbers(kForcePlatform, "Corners", "Force platform corners", kFloat, corners, false);
    shape({4, 3, plates});
    AddNumbers(kForcePlatform, "Orgin", "Force platform origin", kFloat, origins, false);
    shape({3, plates});
    AddNumbers(kForcePlatform, "Channel", "Analog channels used", kInt, channels, false);
    shape({6, plates});
}

void CVad::CreatePointParameters(const CCarFile& car)
{
    const double rate = numfmt::ParseDouble(car.GetString("Video", "Frequency", numfmt::Int(m_nVideoRate)));
    const int32_t perFrame = SamplesPerVideoFrame();
    const uint32_t frames = perFrame >= 1 ? m_nFrames / static_cast<uint32_t>(perFrame) : 0;
    AddNumbers(kPoint, "Rate", "Video sampling rate", kFloat, {rate}, true);
    AddNumbers(kPoint, "Frames", "Number of Video Frames", kInt, {static_cast<double>(frames)}, true);
}
