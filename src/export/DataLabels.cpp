/*
 * Names data channels and points, falling back to numbered names, and cleans labels for DST block
 * heads.
 */
#include "export/DataLabels.h"

#include "base/CommaList.h"
#include "base/NumberFormat.h"

#include <algorithm>

std::vector<std::string> BuildDataLabels(std::span<const std::string> fileLabels, std::size_t count,
                                         std::string_view prefix, int digits)
{
    std::vector<std::string> labels;
    labels.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (i < fileLabels.size()) {
            labels.push_back(fileLabels[i]);
            continue;
        }
        // Numbers count from 1: index 4 with two digits gives prefix + "05"; a number longer than
        // digits is kept whole.
        std::string number = numfmt::UInt(i + 1);
        if (number.size() < static_cast<std::size_t>(digits))
            number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
        labels.push_back(std::string(prefix) + number);
    }
    return labels;
}

// CR and LF count as the blanks they are written as, so they get the blank's '_' too.
std::string DstDataLabel(std::string_view label)
{
    // Trimming comes first, so blanks at the ends are dropped rather than turned into '_'.
    std::string out = TrimWhiteSpace(label);
    std::replace_if(out.begin(), out.end(), [](char c) { return c == ' ' || c == '-' || c == '\r' || c == '\n'; },
                    '_');
    return out;
}
