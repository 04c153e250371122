#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Names of the data channels or points: string i of the file's LABELS parameter where
// it has one, otherwise prefix + i + 1 zero-padded to digits ("Channel 05",
// "Channel 005", "Marker 01"). Extra file labels are ignored.
std::vector<std::string> BuildDataLabels(std::span<const std::string> fileLabels, std::size_t count,
                                         std::string_view prefix, int digits);

// A label as a DST data block head wants it: trimmed at both ends, every blank, CR, LF
// and '-' inside turned into '_'.
std::string DstDataLabel(std::string_view label);
