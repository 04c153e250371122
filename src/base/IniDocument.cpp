#include "base/IniDocument.h"

#include "base/CommaList.h"
#include "base/FileRead.h"

#include <cerrno>
#include <unistd.h>

namespace {

void ParseLine(std::string_view line, std::vector<CIniDocument::Section>& sections)
{
    const std::string text = TrimWhiteSpace(line);
    if (text.empty() || text[0] == ';')
        return;
    if (text[0] == '[') {
        const std::size_t close = text.find(']');
        const std::size_t end = close == std::string::npos ? text.size() : close;
        sections.push_back({TrimWhiteSpace(std::string_view(text).substr(1, end - 1)), {}});
        return;
    }
    const std::size_t eq = text.find('=');
    if (eq == std::string::npos)
        return;
    std::string key = TrimWhiteSpace(std::string_view(text).substr(0, eq));
    if (key.empty())
        return;
    sections.back().m_entries.push_back(
        {std::move(key), TrimWhiteSpace(std::string_view(text).substr(eq + 1))});
}

// Only regular files are read: a directory, a device or a FIFO in the file's place
// reads as a missing file.
bool ReadRegularFile(const std::string& path, std::string& text)
{
    FileErrorCause cause = FileErrorCause::None;
    uint64_t size = 0;
    const int fd = OpenRegularFile(path, cause, size);
    if (fd < 0)
        return false;
    bool ok = true;
    char buf[8192];
    while (ok) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0)
            break;
        if (n < 0 && errno != EINTR)
            ok = false;
        else if (n > 0)
            text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return ok;
}

}  // namespace

std::string StripEnclosingQuotes(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return std::string(value.substr(1, value.size() - 2));
    return std::string(value);
}

void CIniDocument::Parse(std::string_view text)
{
    m_sections.clear();
    m_sections.push_back({});
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        ParseLine(line, m_sections);
        if (nl == std::string_view::npos)
            break;
        text.remove_prefix(nl + 1);
    }
}

bool CIniDocument::Load(const std::string& path)
{
    std::string text;
    const bool ok = ReadRegularFile(path, text);
    Parse(ok ? text : std::string());
    return ok;
}

const CIniDocument::Section* CIniDocument::FindSection(std::string_view name) const
{
    for (const Section& s : m_sections)
        if (EqualsNoCase(s.m_strName, name))
            return &s;
    return nullptr;
}

CIniDocument::Section& CIniDocument::SectionFor(std::string_view name)
{
    for (Section& s : m_sections)
        if (EqualsNoCase(s.m_strName, name))
            return s;
    if (m_sections.empty() && !name.empty())
        m_sections.push_back({});
    m_sections.push_back({std::string(name), {}});
    return m_sections.back();
}

const std::string* CIniDocument::FindRaw(std::string_view section, std::string_view key) const
{
    const Section* s = FindSection(section);
    if (!s)
        return nullptr;
    for (const Entry& e : s->m_entries)
        if (EqualsNoCase(e.m_strKey, key))
            return &e.m_strValue;
    return nullptr;
}

std::string CIniDocument::GetString(std::string_view section, std::string_view key,
                                    std::string_view def) const
{
    const std::string* raw = FindRaw(section, key);
    return raw ? StripEnclosingQuotes(*raw) : std::string(def);
}

std::vector<std::string> CIniDocument::Keys(std::string_view section) const
{
    std::vector<std::string> keys;
    if (const Section* s = FindSection(section))
        for (const Entry& e : s->m_entries)
            keys.push_back(e.m_strKey);
    return keys;
}

void CIniDocument::SetRaw(std::string_view section, std::string_view key, std::string_view value)
{
    Section& s = SectionFor(section);
    for (Entry& e : s.m_entries) {
        if (EqualsNoCase(e.m_strKey, key)) {
            e.m_strValue = value;
            return;
        }
    }
    s.m_entries.push_back({std::string(key), std::string(value)});
}

std::string CIniDocument::ToText() const
{
    std::string text;
    for (const Section& s : m_sections) {
        if (s.m_strName.empty() && s.m_entries.empty())
            continue;
        if (!s.m_strName.empty() || &s != &m_sections.front()) {
            if (!text.empty())
                text += '\n';
            text += "[" + s.m_strName + "]\n";
        }
        for (const Entry& e : s.m_entries)
            text += e.m_strKey + "=" + e.m_strValue + "\n";
    }
    return text;
}
