/*
 * Converts the POINT:UNITS parameter into a factor from file units to metres by looking up its
 * trimmed first string without regard to case.
 */
#include "c3d/C3d.h"

#include "base/CommaList.h"

#include <string_view>

namespace {

struct UnitFactor {
    std::string_view m_strUnit;
    float m_fMetres;
};

// Any unit not listed here, metres included, gives a factor of 1.
const UnitFactor kUnitFactors[] = {
    {"mm", 0.001f}, {"cm", 0.01f}, {"ft", 0.3048f}, {"feet", 0.3048f}, {"in", 0.0254f}, {"inch", 0.0254f},
};

}  // namespace

float CC3d::GetPointUnitFactor() const
{
    const CParam* units = GetParam("POINT", "UNITS");
    if (!units || units->m_nType != -1 || units->m_arrStrings.empty())
        return 1.0f;
    const std::string unit = TrimWhiteSpace(units->m_arrStrings[0]);
    for (const UnitFactor& u : kUnitFactors)
        if (EqualsNoCase(unit, u.m_strUnit))
            return u.m_fMetres;
    return 1.0f;
}
