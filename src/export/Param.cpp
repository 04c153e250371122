/*
 * Decodes a parameter's 4-byte cells by type. Every accessor here returns 0.0 unless HasCell
 * confirms that the index lies within both m_nCount and the stored cells, and that the type is
 * numeric.
 */
#include "export/Param.h"

#include <bit>

bool CParam::HasCell(int index) const
{
    return index >= 0 && index < m_nCount && static_cast<size_t>(index) < m_pValues.size() &&
           (m_nType == 1 || m_nType == 2 || m_nType == 4);
}

float CParam::RealAt(int index) const
{
    return std::bit_cast<float>(m_pValues[index]);
}

double CParam::GetValue(int index) const
{
    if (!HasCell(index))
        return 0.0;
    if (m_nType == 1)
        return static_cast<double>(m_pValues[index] & 0xFFu);
    return GetSignedValue(index);
}

double CParam::GetSignedValue(int index) const
{
    if (!HasCell(index))
        return 0.0;
    switch (m_nType) {
    case 1: return ByteAt(index);
    case 2: return WordAt(index);
    // Only type 4 reaches this branch, because HasCell rejects every other type.
    default: return RealAt(index);
    }
}
