#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// The VDO label list: the labels as files hold them and, at the same index, the names a
// VDO file gives them.
struct VdoLabels {
    std::vector<std::string> m_arrFileLabels;
    std::vector<std::string> m_arrNewLabels;

    // Entries holding both a file label and a new name.
    std::size_t Size() const { return std::min(m_arrFileLabels.size(), m_arrNewLabels.size()); }
    bool Empty() const { return Size() == 0; }

    // The new name of label, as stored: the first entry whose file label equals it, both
    // trimmed and compared ignoring letter case; null when no entry does.
    const std::string* Translate(std::string_view label) const;
};
