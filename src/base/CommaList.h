#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Splits at every comma, no trimming, empty parts kept: n commas give n + 1 parts and
// an empty text gives one empty part. The previous contents of parts are dropped.
void SplitCommaList(std::string_view text, std::vector<std::string>& parts);

// Splits at commas the way strtok does: runs of commas count as one separator and
// commas at either end give no empty part, so only non-empty parts come back.
std::vector<std::string> SplitAtCommaRuns(std::string_view text);

// The text without blanks, tabs and line ends at either end.
std::string TrimWhiteSpace(std::string_view text);
// The same part of the text, as a view of it.
std::string_view TrimmedView(std::string_view text);

// Byte-wise comparison ignoring ASCII letter case.
bool EqualsNoCase(std::string_view a, std::string_view b);
// A hash that is equal for texts EqualsNoCase finds equal. Its seed is drawn once per
// process, so a file cannot be made of names that all land on one hash.
uint32_t HashNoCase(std::string_view text);
