/*
 * Splits comma lists in two ways, trims white space, and compares and hashes names without regard
 * to ASCII case. EqualsNoCase and HashNoCase both fold through LowerAscii, so names equal by one
 * always share a hash.
 */
#include "base/CommaList.h"

#include <random>

namespace {

// Only A to Z change; all other bytes, including non-ASCII ones, stay as they are.
char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

void SplitCommaList(std::string_view text, std::vector<std::string>& parts)
{
    parts.clear();
    // Each comma ends one part: "a,,b" gives "a", "" and "b".
    for (;;) {
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos)
            break;
        parts.emplace_back(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    // What follows the last comma is always added, so "a," ends with an empty part.
    parts.emplace_back(text);
}

std::vector<std::string> SplitAtCommaRuns(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i < text.size()) {
        // Comma runs are skipped first: ",,a,b," gives only "a" and "b".
        while (i < text.size() && text[i] == ',')
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ',')
            ++i;
        // An empty span appears only when the text ends in commas, and it is dropped.
        if (i > start)
            parts.emplace_back(text.substr(start, i - start));
    }
    return parts;
}

std::string TrimWhiteSpace(std::string_view text)
{
    return std::string(TrimmedView(text));
}

std::string_view TrimmedView(std::string_view text)
{
    constexpr std::string_view kWhite = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kWhite);
    // An empty or all-white text gives an empty view.
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kWhite);
    return text.substr(first, last - first + 1);
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

uint32_t HashNoCase(std::string_view text)
{
    // Initialised once per process; two draws fill the high and low halves of the 64-bit seed.
    static const uint64_t seed = (uint64_t{std::random_device{}()} << 32) | std::random_device{}();
    // 64-bit FNV-1a from the seed, then a final mix so the low bits depend on every byte.
    uint64_t h = seed ^ 0xcbf29ce484222325u;
    for (char c : text)
        h = (h ^ static_cast<uint8_t>(LowerAscii(c))) * 0x100000001b3u;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdu;
    h ^= h >> 33;
    // Only the low 32 bits of the mixed value are kept.
    return static_cast<uint32_t>(h);
}
