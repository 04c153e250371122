/*
 * Makes display labels for a data section and turns a label into its DST form.
 */
#include "c3d/DataLabels.h"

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
        // Missing labels use a 1-based number: with two file labels, prefix "CH" and 3 digits, the
        // third label is "CH003".
        std::string number = numfmt::UInt(i + 1);
        // A number already as wide as the digits asks for is left as is.
        if (number.size() < static_cast<std::size_t>(digits))
            number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
        labels.push_back(std::string(prefix) + number);
    }
    return labels;
}

std::string DstDataLabel(std::string_view label)
{
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = label.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = label.find_last_not_of(kSpace);
    std::string out(label.substr(first, last - first + 1));
    // Example: " L-Knee 1 " becomes "L_Knee_1"; an all-blank label gives an empty string.
    std::replace_if(out.begin(), out.end(), [](char c) { return c == ' ' || c == '-'; }, '_');
    return out;
}
