/*
 * Looks up a file's parameters by group and name and derives the analog scaling from them.
 * FindParameter matches a group by name, then a parameter carrying that group's number. GetParam,
 * GetElement and the three analog getters all go through it, falling back to 1 or to the
 * constructor's offset when the element is missing.
 */
#include "export/ParamTable.h"

#include "base/CommaList.h"
#include "base/NumberFormat.h"

#include <algorithm>
#include <cstdlib>

void CParamTable::ClearParams()
{
    m_groups.clear();
    m_params.clear();
    m_nGroups = 0;
    m_nParams = 0;
}

int CParamTable::FindParameter(const std::string& group, const std::string& name) const
{
    // Each loop is bounded by both the stored counter and the vector's size, so a counter larger
    // than its vector cannot index past it.
    const int groups = std::min<int>(m_nGroups, static_cast<int>(m_groups.size()));
    const int params = std::min<int>(m_nParams, static_cast<int>(m_params.size()));
    for (int g = 0; g < groups; ++g) {
        if (!EqualsNoCase(m_groups[g].m_strName, group))
            continue;
        // Group numbers may be stored negative while parameters store them positive. Taking abs
        // lets group -3 match parameters whose m_nGroup is 3.
        const int number = std::abs(m_groups[g].m_nNumber);
        for (int p = 0; p < params; ++p)
            if (m_params[p].m_nGroup == number && EqualsNoCase(m_params[p].m_strName, name))
                return p;
        // Only the first group with a matching name is searched; a later group of the same name is
        // never reached.
        return -1;
    }
    return -1;
}

const CParam* CParamTable::GetParam(const std::string& group, const std::string& name) const
{
    const int index = FindParameter(group, name);
    return index < 0 ? nullptr : &m_params[index];
}

float CParamTable::GetElement(const std::string& group, const std::string& name, int index, float fallback) const
{
    const CParam* param = GetParam(group, name);
    if (!param || !param->HasCell(index))
        return fallback;
    return static_cast<float>(param->GetSignedValue(index));
}

std::string CParamTable::FormatParamValue(const CParam* param, int index, int decimals)
{
    if (!param || !param->HasCell(index))
        return std::string();
    switch (param->m_nType) {
    // The byte is printed unsigned here, so cell 0xFF prints "255" while GetElement reads it as
    // -1.
    case 1: return numfmt::Int(param->m_pValues[index] & 0xFFu);
    case 2: return numfmt::Int(param->WordAt(index));
    // Decimals for reals are clamped to 0 .. 255, so -2 becomes 0.
    default: return numfmt::Fixed(param->RealAt(index), std::clamp(decimals, 0, 255));
    }
}

float CParamTable::GetGeneralScale() const
{
    return GetElement("ANALOG", "GEN_SCALE", 0, 1.0f);
}

float CParamTable::GetAnalogScale(int channel) const
{
    return GetElement("ANALOG", "SCALE", channel, 1.0f);
}

float CParamTable::GetAnalogOffset(int channel) const
{
    // A missing OFFSET gives the reader's default offset rather than 0.
    return GetElement("ANALOG", "OFFSET", channel, m_fDefaultOffset);
}
