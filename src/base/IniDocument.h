#pragma once
#include <string>
#include <string_view>
#include <vector>

// An INI text read the way the private-profile functions read it: section and key names
// compare ignoring case, values are trimmed and lose one enclosing pair of quotes, the
// first section and the first key of a name win, and lines end in CR LF or LF. Lines
// before the first section header belong to the section named "". It can also be
// changed and written back, which the settings store uses.
class CIniDocument {
public:
    struct Entry {
        std::string m_strKey;
        std::string m_strValue;  // trimmed, quotes kept
    };
    struct Section {
        std::string m_strName;
        std::vector<Entry> m_entries;
    };

    void Parse(std::string_view text);
    // Reads and parses a file; false (and an empty document) when it cannot be read.
    bool Load(const std::string& path);

    // The value with one enclosing pair of quotes removed, or def when there is none.
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view def = {}) const;
    // The trimmed value as written, quotes kept; null when the key is missing.
    const std::string* FindRaw(std::string_view section, std::string_view key) const;
    // The keys of the section in file order (empty when it is missing).
    std::vector<std::string> Keys(std::string_view section) const;

    // Replaces the value of the key (added at the end of its section, the section at
    // the end of the document, when missing). The value is stored as given.
    void SetRaw(std::string_view section, std::string_view key, std::string_view value);

    // The whole document, LF line ends.
    std::string ToText() const;

    const std::vector<Section>& Sections() const { return m_sections; }

private:
    const Section* FindSection(std::string_view name) const;
    Section& SectionFor(std::string_view name);

    std::vector<Section> m_sections;
};

// The value without one enclosing pair of double or single quotes.
std::string StripEnclosingQuotes(std::string_view value);
