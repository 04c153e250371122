/*
 * Finds a label's new name by scanning the paired entries in order, so the first match wins.
 */
#include "c3d/VdoLabels.h"

#include "base/CommaList.h"

const std::string* VdoLabels::Translate(std::string_view label) const
{
    const std::string wanted = TrimWhiteSpace(label);
    for (std::size_t i = 0; i < Size(); ++i)
        if (EqualsNoCase(TrimWhiteSpace(m_arrFileLabels[i]), wanted))
            return &m_arrNewLabels[i];
    return nullptr;
}
