/*
 * Reads an INI file into one string and indexes it without copying it. Sections and entries hold
 * offsets into that text, or indexes into m_owned for names and values set later, and two hash
 * indexes map names to them ignoring case. Load reads a regular file under the size cap and hands
 * the text to ParseText, which splits it into lines for ParseLine. SetRaw records new values as
 * Change records or owned strings and leaves the text untouched. ToText rebuilds the file by
 * copying the text while splicing in changed values at their old offsets, added keys at their
 * section's end and new sections at the tail.
 */
#include "base/IniDocument.h"

#include "base/CommaList.h"
#include "base/FileRead.h"
#include "base/LogPort.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <unistd.h>

namespace {

// Marks a Piece whose m_nAt indexes m_owned instead of the text; kAtEnd, of the same value, marks
// a Section's m_nEnd, so the two never share a field.
constexpr std::size_t kOwned = SIZE_MAX;
constexpr std::size_t kAtEnd = SIZE_MAX;
constexpr uint32_t kNone = CHashIndex::kNone;

uint32_t EntryHash(uint32_t section, std::string_view key)
{
    // The section index is mixed into the case-blind key hash so the same key in different
    // sections usually lands apart in the one entry index; FindEntry still checks the section,
    // since hashes can collide.
    return HashNoCase(key) ^ (section * 0x9E3779B9u);
}

// The whole file, unless it is larger than the cap (also when it grows while read).
IniLoad ReadCapped(int fd, uint64_t size, std::string& text)
{
    // The size known at open is checked first, so an oversized file is refused without reading a
    // byte; the check in the loop catches a file that grew since.
    if (size > CIniDocument::kMaxFileSize)
        return IniLoad::TooLarge;
    try {
        // A bad_alloc from this reserve or from append becomes OutOfMemory and leaves text partly
        // filled; Load then returns before parsing it.
        text.reserve(static_cast<std::size_t>(size));
        char buf[8192];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            // A zero-byte read is the end of the file and the only way to return Read.
            if (n == 0)
                return IniLoad::Read;
            // A read interrupted by a signal is retried rather than treated as a failure.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return IniLoad::Unreadable;
            // Checked before appending, so text never grows past kMaxFileSize: with 16 MiB already
            // held, any further byte gives TooLarge.
            if (text.size() + static_cast<std::size_t>(n) > CIniDocument::kMaxFileSize)
                return IniLoad::TooLarge;
            text.append(buf, static_cast<std::size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        return IniLoad::OutOfMemory;
    }
}

// Only regular files are read: a directory, a device or a FIFO in the file's place
// is unreadable.
IniLoad ReadRegularFile(const std::string& path, std::string& text)
{
    FileErrorCause cause = FileErrorCause::None;
    uint64_t size = 0;
    const int fd = OpenRegularFile(path, cause, size);
    // On failure the helper gives a negative descriptor and fills cause; only a missing file maps
    // to Missing, every other cause to Unreadable.
    if (fd < 0)
        return cause == FileErrorCause::FileNotFound ? IniLoad::Missing : IniLoad::Unreadable;
    // The descriptor is closed whatever ReadCapped returns.
    const IniLoad result = ReadCapped(fd, size, text);
    ::close(fd);
    return result;
}

}  // namespace

std::string StripEnclosingQuotes(std::string_view value)
{
    // Only a matching pair counts: "a" and 'a' give a, a mismatched pair or a lone quote stays as
    // it is, and two quotes alone give the empty string.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return std::string(value.substr(1, value.size() - 2));
    return std::string(value);
}

void ReportIniLoad(CLogPort& log, const std::string& path, IniLoad result)
{
    // Read, Missing and Unreadable produce no message.
    if (result == IniLoad::TooLarge)
        log.LogWarningIn(path, "The file is larger than 16 MiB and is read as empty");
    else if (result == IniLoad::OutOfMemory)
        log.LogWarningIn(path, "Not Enough Memory to read the file; it is read as empty");
}

CIniDocument::CIniDocument()
{
    // Clear also creates section 0, so even a new document has the unnamed section for keys before
    // any header.
    Clear();
}

// Frees everything first, so after a failed allocation the empty document fits.
void CIniDocument::Clear()
{
    std::string().swap(m_strText);
    std::vector<Section>().swap(m_sections);
    std::vector<Entry>().swap(m_entries);
    std::vector<Change>().swap(m_changes);
    std::vector<std::string>().swap(m_owned);
    std::vector<uint32_t>().swap(m_added);
    m_sectionIndex.Clear();
    m_entryIndex.Clear();
    // Section 0 has the empty name and end 0, so keys added to it before any parsed key of its own
    // go at the very start of the text.
    AddSection({}, 0);
}

void CIniDocument::Parse(std::string_view text)
{
    // Copied because the document keeps the text and every parsed piece is an offset into it.
    ParseText(std::string(text));
}

IniLoad CIniDocument::Load(const std::string& path)
{
    // Cleared up front so every result but Read leaves an empty document.
    Clear();
    std::string text;
    const IniLoad result = ReadRegularFile(path, text);
    if (result != IniLoad::Read)
        return result;
    try {
        // Moved rather than copied; a bad_alloc while parsing clears the half-built document
        // again.
        ParseText(std::move(text));
    } catch (const std::bad_alloc&) {
        Clear();
        return IniLoad::OutOfMemory;
    }
    return IniLoad::Read;
}

void CIniDocument::ParseText(std::string text)
{
    Clear();
    // The text is stored before any line is parsed and not changed afterwards, since pieces are
    // offsets from its start.
    m_strText = std::move(text);
    const std::string_view all(m_strText);
    uint32_t section = 0;
    bool taking = true;  // false under a second header of a name: its keys are never read
    std::size_t at = 0;
    while (at < all.size()) {
        const std::size_t nl = all.find('\n', at);
        const std::size_t next = nl == std::string_view::npos ? all.size() : nl + 1;
        std::size_t end = nl == std::string_view::npos ? all.size() : nl;
        // A CR right before the LF belongs to the line end: for a=1 CR LF at offset 0, end is 3
        // and next is 5, where a key added after this line would go.
        if (end > at && all[end - 1] == '\r')
            --end;
        ParseLine(at, end, next, section, taking);
        at = next;
    }
}

void CIniDocument::ParseLine(std::size_t at, std::size_t end, std::size_t next, uint32_t& section, bool& taking)
{
    const std::string_view line = TrimmedView(std::string_view(m_strText).substr(at, end - at));
    if (line.empty() || line[0] == ';')
        return;
    if (line[0] == '[') {
        // Without a closing bracket, find gives npos and npos - 1 as a count takes the rest of the
        // line, so [abc reads as abc.
        const std::string_view name = TrimmedView(line.substr(1, line.find(']') - 1));
        // A repeated header, compared ignoring case and including one naming "", turns taking off
        // until the next new header, which keeps each section's parsed entries contiguous for
        // m_nFirst and m_nCount.
        taking = FindSection(name) == kNone;
        if (taking)
            section = AddSection(PieceOf(name), next);
        return;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || !taking)
        return;
    const std::string_view key = TrimmedView(line.substr(0, eq));
    if (key.empty())
        return;
    const std::string_view value = TrimmedView(line.substr(eq + 1));
    // An empty value stands right after the '='.
    AddEntry(section, PieceOf(key), value.empty() ? PieceOf(line.substr(eq + 1, 0)) : PieceOf(value));
    // The end moves past each key line, so new keys follow the last key rather than trailing
    // comments or blank lines.
    m_sections[section].m_nEnd = next;
    ++m_sections[section].m_nCount;
}

CIniDocument::Piece CIniDocument::PieceOf(std::string_view part) const
{
    // Stores an offset from the start of m_strText, not a pointer, so part must lie inside
    // m_strText.
    return {static_cast<std::size_t>(part.data() - m_strText.data()), part.size()};
}

CIniDocument::Piece CIniDocument::Own(std::string_view text)
{
    // m_owned only grows, so the returned index stays valid; SetRaw later overwrites an owned
    // value through it.
    m_owned.emplace_back(text);
    return {m_owned.size() - 1, kOwned};
}

std::string_view CIniDocument::View(Piece piece) const
{
    // An owned piece ignores m_nSize and views the whole string.
    if (piece.m_nSize == kOwned)
        return m_owned[piece.m_nAt];
    return std::string_view(m_strText).substr(piece.m_nAt, piece.m_nSize);
}

std::string_view CIniDocument::Value(const Entry& entry) const
{
    // A changed parsed value lives in m_changes while its Piece still marks where the old bytes
    // stand, which ToText needs for the splice.
    return entry.m_nChange != kNone ? std::string_view(m_changes[entry.m_nChange].m_strValue) : View(entry.m_value);
}

uint32_t CIniDocument::FindSection(std::string_view name) const
{
    // The predicate confirms each candidate the hash index offers, since different names can share
    // a hash.
    return m_sectionIndex.Find(HashNoCase(name), [&](uint32_t s) { return EqualsNoCase(View(m_sections[s].m_name), name); });
}

uint32_t CIniDocument::FindEntry(uint32_t section, std::string_view key) const
{
    return m_entryIndex.Find(EntryHash(section, key), [&](uint32_t e) {
        return m_entries[e].m_nSection == section && EqualsNoCase(View(m_entries[e].m_key), key);
    });
}

uint32_t CIniDocument::AddSection(Piece name, std::size_t end)
{
    const auto index = static_cast<uint32_t>(m_sections.size());
    // m_nFirst is the current entry count, so the section's parsed entries start with the next
    // entry added.
    m_sections.push_back({name, end, static_cast<uint32_t>(m_entries.size()), 0});
    m_sectionIndex.Add(HashNoCase(View(name)), index);
    return index;
}

// Every entry is kept for Keys; only the first of a name is found.
void CIniDocument::AddEntry(uint32_t section, Piece key, Piece value)
{
    const auto index = static_cast<uint32_t>(m_entries.size());
    const std::string_view name = View(key);
    // The lookup runs before the push, so the new entry cannot find itself.
    const bool first = FindEntry(section, name) == kNone;
    m_entries.push_back({section, kNone, key, value});
    if (first)
        m_entryIndex.Add(EntryHash(section, name), index);
}

std::optional<std::string_view> CIniDocument::FindRaw(std::string_view section, std::string_view key) const
{
    const uint32_t s = FindSection(section);
    // A missing section skips the key lookup; either miss gives nullopt.
    const uint32_t e = s == kNone ? kNone : FindEntry(s, key);
    if (e == kNone)
        return std::nullopt;
    return Value(m_entries[e]);
}

std::string CIniDocument::GetString(std::string_view section, std::string_view key,
                                    std::string_view def) const
{
    const std::optional<std::string_view> raw = FindRaw(section, key);
    // Quotes are stripped only from a found value; def comes back exactly as given.
    return raw ? StripEnclosingQuotes(*raw) : std::string(def);
}

std::vector<std::string> CIniDocument::Keys(std::string_view section) const
{
    std::vector<std::string> keys;
    const uint32_t s = FindSection(section);
    if (s == kNone)
        return keys;
    const Section& sec = m_sections[s];
    // Parsed entries form one contiguous run; entries added by SetRaw follow in the order they
    // were added, duplicates of a name included.
    for (uint32_t e = sec.m_nFirst; e < sec.m_nFirst + sec.m_nCount; ++e)
        keys.emplace_back(View(m_entries[e].m_key));
    for (uint32_t e : m_added)
        if (m_entries[e].m_nSection == s)
            keys.emplace_back(View(m_entries[e].m_key));
    return keys;
}

void CIniDocument::SetRaw(std::string_view section, std::string_view key, std::string_view value)
{
    uint32_t s = FindSection(section);
    if (s == kNone)
        s = AddSection(Own(section), kAtEnd);
    const uint32_t e = FindEntry(s, key);
    // A missing key is owned along with its value and listed in m_added; AddEntry indexes it since
    // no entry of that name exists yet.
    if (e == kNone) {
        const Piece ownKey = Own(key);
        AddEntry(s, ownKey, Own(value));
        m_added.push_back(static_cast<uint32_t>(m_entries.size() - 1));
        return;
    }
    Entry& entry = m_entries[e];
    // An unchanged value records no Change, so ToText reproduces the original bytes.
    if (Value(entry) == value)
        return;
    // An added entry's owned value is replaced in place; a parsed entry gets one Change on its
    // first change, which later changes reuse.
    if (entry.m_value.m_nSize == kOwned)
        m_owned[entry.m_value.m_nAt] = value;
    else if (entry.m_nChange != kNone)
        m_changes[entry.m_nChange].m_strValue = value;
    else {
        entry.m_nChange = static_cast<uint32_t>(m_changes.size());
        m_changes.push_back({e, std::string(value)});
    }
}

// The added entries of one section, which come next in added (sorted by section).
void CIniDocument::AppendAdded(std::string& out, const std::vector<uint32_t>& added, std::size_t& next,
                               uint32_t section, std::string_view eol) const
{
    // next is shared across calls, so each added entry is written once; the loop stops at the
    // first entry of another section.
    for (; next < added.size() && m_entries[added[next]].m_nSection == section; ++next) {
        const Entry& entry = m_entries[added[next]];
        out.append(View(entry.m_key)).append("=").append(Value(entry)).append(eol);
    }
}

std::string CIniDocument::ToText() const
{
    const std::string_view text(m_strText);
    const std::size_t firstEnd = text.find('\n');
    // Only the first line decides: text starting a=1 CR LF gives CR LF for every new line even if
    // later lines end in LF, and text without any LF gives LF.
    const std::string_view eol = firstEnd != std::string_view::npos && firstEnd > 0 && text[firstEnd - 1] == '\r'
                                     ? "\r\n" : "\n";
    std::vector<uint32_t> added = m_added;
    // Stable, so entries of one section keep the order SetRaw added them in.
    std::stable_sort(added.begin(), added.end(),
                     [&](uint32_t a, uint32_t b) { return m_entries[a].m_nSection < m_entries[b].m_nSection; });
    // Changed values by their place in the text; the sections of the file, and with
    // them their ends, come in text order already.
    std::vector<uint32_t> changes(m_changes.size());
    for (uint32_t i = 0; i < changes.size(); ++i)
        changes[i] = i;
    // Ordering by the old value's offset lets one forward pass splice each value in while copying.
    std::sort(changes.begin(), changes.end(), [&](uint32_t a, uint32_t b) {
        return m_entries[m_changes[a].m_nEntry].m_value.m_nAt < m_entries[m_changes[b].m_nEntry].m_value.m_nAt;
    });

    std::string out;
    out.reserve(text.size());
    // copied counts the bytes of the text already written out.
    std::size_t copied = 0;
    std::size_t nextChange = 0;
    std::size_t nextAdded = 0;
    const auto copyTo = [&](std::size_t at) {
        out.append(text.substr(copied, at - copied));
        copied = at;
    };
    // Parsed sections come first and in text order, and every section after the first new one is
    // new as well, so the loop stops at the first kAtEnd.
    for (uint32_t s = 0; s < m_sections.size() && m_sections[s].m_nEnd != kAtEnd; ++s) {
        for (; nextChange < changes.size(); ++nextChange) {
            const Change& change = m_changes[changes[nextChange]];
            const Piece old = m_entries[change.m_nEntry].m_value;
            // Changes at or before this section's end are spliced first, so a changed last key is
            // written before the keys added after it.
            if (old.m_nAt > m_sections[s].m_nEnd)
                break;
            copyTo(old.m_nAt);
            out.append(change.m_strValue);
            // Skips the old value: a=12 changed to 7 copies a=, writes 7 and resumes copying after
            // 12.
            copied += old.m_nSize;
        }
        if (nextAdded < added.size() && m_entries[added[nextAdded]].m_nSection == s) {
            copyTo(m_sections[s].m_nEnd);
            // A last line without a line end gets one before the new keys: [s] LF a=1 with no LF,
            // plus b=2, gives [s] LF a=1 LF b=2 LF.
            if (!out.empty() && out.back() != '\n')
                out.append(eol);
            AppendAdded(out, added, nextAdded, s, eol);
        }
    }
    for (; nextChange < changes.size(); ++nextChange) {
        const Change& change = m_changes[changes[nextChange]];
        copyTo(m_entries[change.m_nEntry].m_value.m_nAt);
        out.append(change.m_strValue);
        copied += m_entries[change.m_nEntry].m_value.m_nSize;
    }
    // The rest of the text is copied unchanged.
    copyTo(text.size());
    for (uint32_t s = 0; s < m_sections.size(); ++s) {
        if (m_sections[s].m_nEnd != kAtEnd)
            continue;
        if (!out.empty())
            out.append(out.back() == '\n' ? eol : std::string(eol) + std::string(eol));
        out.append("[").append(View(m_sections[s].m_name)).append("]").append(eol);
        // Added entries of new sections remain in added in section order, so nextAdded reaches
        // each section's keys in turn.
        AppendAdded(out, added, nextAdded, s, eol);
    }
    return out;
}
