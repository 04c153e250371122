/*
 * Reads the FORCE_PLATFORM parameters USED, TYPE, CHANNEL and ORIGIN. Each may be stored as
 * character strings (type -1), which are parsed as numbers, or as numeric cells. A missing
 * parameter or an index past its data gives a fallback value: 0 for counts and types, -1 for
 * channels, and 0 or -1 for origins. Callers therefore test the result rather than the parameter.
 */
#include "c3d/C3d.h"

#include "base/NumberFormat.h"
#include "base/SafeMath.h"

#include <algorithm>
#include <cstdint>

namespace {

// ORIGIN and CORNERS count their platforms in one dimension byte.
constexpr int kMaxPlates = 255;

bool IsNumeric(const CParam& p)
{
    // These are the numeric types. Their absolute value is the byte width of each value, as
    // ReadParamValues uses it.
    return p.m_nType == 1 || p.m_nType == 2 || p.m_nType == 4;
}

}  // namespace

int CC3d::GetForcePlateCount() const
{
    const CParam* used = GetParam("FORCE_PLATFORM", "USED");
    int64_t count = 0;
    if (!used)
        count = 0;
    else if (used->m_nType == -1)
        count = used->m_arrStrings.empty() ? 0 : numfmt::ParseInt(used->m_arrStrings[0]);
    else if (IsNumeric(*used))
        count = used->HasCell(0) ? safemath::TruncToInt64(used->GetSignedValue(0)) : 0;
    // The count is clamped to 0 through 255, so a negative or huge USED value can never size
    // buffers beyond that.
    return static_cast<int>(std::clamp<int64_t>(count, 0, kMaxPlates));
}

int CC3d::GetForcePlateType(int plate) const
{
    const CParam* types = GetParam("FORCE_PLATFORM", "TYPE");
    if (!types || plate < 0)
        return 0;
    if (types->m_nType == -1) {
        const bool present = static_cast<size_t>(plate) < types->m_arrStrings.size();
        return present ? numfmt::ParseInt(types->m_arrStrings[static_cast<size_t>(plate)]) : 0;
    }
    return types->HasCell(plate) ? safemath::TruncToInt32(types->GetSignedValue(plate)) : 0;
}

// Platforms lie one after another in CHANNEL: six entries for TYPE 1, 2 and 4, eight
// for TYPE 3; an unknown TYPE before the requested platform loses the count.
int CC3d::GetForcePlateChannel(int plate, int component) const
{
    const CParam* channels = GetParam("FORCE_PLATFORM", "CHANNEL");
    const CParam* types = GetParam("FORCE_PLATFORM", "TYPE");
    if (!channels || !types)
        return -1;
    // For plate 2 behind a TYPE 2 and a TYPE 3 platform, position is 6 + 8 = 14, plus the
    // component.
    int64_t position = 0;
    for (int i = 0; i < plate; ++i) {
        const std::string text = FormatParamValue(types, i, 0);
        const int type = text.empty() ? 0 : numfmt::ParseInt(text);
        // Only TYPE 1 to 4 have a known width. Any other type makes every later platform's
        // position unknowable.
        if (type < 1 || type > 4)
            return -1;
        position += type == 3 ? 8 : 6;
    }
    position += component;
    int64_t entry = 0;
    if (channels->m_nType == -1) {
        if (position < 0 || position >= static_cast<int64_t>(channels->m_arrStrings.size()))
            return -1;
        entry = numfmt::ParseInt(channels->m_arrStrings[static_cast<size_t>(position)]);
    } else if (IsNumeric(*channels) && position >= 0 && position < channels->m_nCount) {
        entry = safemath::TruncToInt32(channels->GetSignedValue(static_cast<int>(position)));
    } else {
        return -1;
    }
    // CHANNEL entries are 1-based analog numbers. An entry of 0 becomes -1, the value that callers
    // read as "not named".
    return static_cast<int>(std::clamp<int64_t>(entry - 1, INT32_MIN, INT32_MAX));
}

float CC3d::GetForcePlateOrigin(int plate, int axis) const
{
    const CParam* origin = GetParam("FORCE_PLATFORM", "ORIGIN");
    if (!origin)
        return 0.0f;
    // The index is computed in 64 bits so that a large plate number cannot overflow int.
    const int64_t index = int64_t{plate} * 3 + axis;
    if (origin->m_nType == -1) {
        if (index < 0 || index >= static_cast<int64_t>(origin->m_arrStrings.size()))
            return 0.0f;
        return safemath::NarrowToFloat(numfmt::ParseDouble(origin->m_arrStrings[static_cast<size_t>(index)]));
    }
    if (!IsNumeric(*origin))
        return 0.0f;
    if (index < 0 || index >= origin->m_nCount)
        return -1.0f;
    return static_cast<float>(origin->GetSignedValue(static_cast<int>(index)));
}
