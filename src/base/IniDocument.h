#pragma once
#include "base/HashIndex.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CLogPort;

// How reading an INI file ended. Every result but Read leaves an empty document.
enum class IniLoad {
    Read,
    Missing,      // no file of that name
    Unreadable,   // not a regular file, or it could not be opened or read
    TooLarge,     // above CIniDocument::kMaxFileSize: refused unread
    OutOfMemory,  // the memory to hold it ran out
};

// An INI text read the way the private-profile functions read it: section and key names
// compare ignoring case, values are trimmed and lose one enclosing pair of quotes, the
// first section and the first key of a name win, and lines end in CR LF or LF. Lines
// before the first section header belong to the section named "". Parsing indexes the
// names, so a lookup costs the same however large the file is.
//
// It can also be changed and written back, which the settings store uses. The text is
// kept as read: a changed value replaces only the bytes of the old value, a new key goes
// after the last key of its section and a new section at the end, so every other byte
// of the file stays as it was.
class CIniDocument {
public:
    // These files hold a few kilobytes; a larger one is not read at all.
    static constexpr uint64_t kMaxFileSize = uint64_t{16} << 20;

    CIniDocument();

    void Parse(std::string_view text);
    // Reads and parses a file.
    IniLoad Load(const std::string& path);

    // The value with one enclosing pair of quotes removed, or def when there is none.
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view def = {}) const;
    // The trimmed value as written, quotes kept; none when the key is missing.
    std::optional<std::string_view> FindRaw(std::string_view section, std::string_view key) const;
    // The keys of the section in file order (empty when it is missing).
    std::vector<std::string> Keys(std::string_view section) const;

    // Replaces the value of the key (added at the end of its section, the section at
    // the end of the document, when missing). The value is stored as given.
    void SetRaw(std::string_view section, std::string_view key, std::string_view value);

    // The whole document: the text as read with the changes made since. New lines end
    // as the text's first line does (LF when it has none).
    std::string ToText() const;

private:
    // Bytes of the parsed text, or (m_nSize kOwned) the string m_owned[m_nAt].
    struct Piece {
        std::size_t m_nAt = 0;
        std::size_t m_nSize = 0;
    };
    struct Section {
        Piece m_name;
        std::size_t m_nEnd;   // where new keys go in the text; kAtEnd for a new section
        uint32_t m_nFirst;    // the parsed entries of the section, contiguous
        uint32_t m_nCount;
    };
    struct Entry {
        uint32_t m_nSection;
        uint32_t m_nChange;   // index into m_changes, or kNone
        Piece m_key;
        Piece m_value;        // of a parsed entry: where the value stands in the text
    };
    struct Change {
        uint32_t m_nEntry;
        std::string m_strValue;
    };

    void Clear();
    void ParseText(std::string text);
    void ParseLine(std::size_t at, std::size_t end, std::size_t next, uint32_t& section, bool& taking);
    Piece PieceOf(std::string_view part) const;
    Piece Own(std::string_view text);
    std::string_view View(Piece piece) const;
    std::string_view Value(const Entry& entry) const;
    uint32_t FindSection(std::string_view name) const;
    uint32_t FindEntry(uint32_t section, std::string_view key) const;
    uint32_t AddSection(Piece name, std::size_t end);
    void AddEntry(uint32_t section, Piece key, Piece value);
    void AppendAdded(std::string& out, const std::vector<uint32_t>& added, std::size_t& next,
                     uint32_t section, std::string_view eol) const;

    std::string m_strText;
    std::vector<Section> m_sections;
    std::vector<Entry> m_entries;
    std::vector<Change> m_changes;
    std::vector<std::string> m_owned;  // names, keys and values given after the parse
    std::vector<uint32_t> m_added;     // entries added after the parse, in order
    CHashIndex m_sectionIndex;
    CHashIndex m_entryIndex;
};

// The value without one enclosing pair of double or single quotes.
std::string StripEnclosingQuotes(std::string_view value);

// Reports a file refused for its size or for want of memory as "Warning in <path> : ...";
// the other results need no word (a missing file is no error).
void ReportIniLoad(CLogPort& log, const std::string& path, IniLoad result);
