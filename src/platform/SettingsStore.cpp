/*
 * Reads come from the document loaded when the store opened; writes change that copy and are
 * queued in m_pending, with WriteWhereMissing groups queued apart. Save locks, rereads the file,
 * applies only the queued values to the fresh copy and replaces the file through ReplaceFile, then
 * takes that copy as its own view.
 */
#include "platform/SettingsStore.h"

#include "base/NumberFormat.h"
#include "platform/FileReplace.h"
#include "platform/UserDirs.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Holds an exclusive lock on the store's lock file while a save rereads and replaces it.
class CFileLock {
public:
    // The lock sits on a separate .lock file because Save swaps the settings file for a new one by
    // rename, so a lock on the settings file itself would not hold. flock is retried when a signal
    // interrupts it.
    explicit CFileLock(const std::string& path)
        : m_fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
        if (m_fd >= 0)
            while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {}
    }
    ~CFileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

private:
    int m_fd;
};

// A whole decimal number, optional sign; false for anything else or beyond 32 bits.
bool ParseStoredInt(std::string_view text, int& value)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        i = 1;
    // Empty text and a bare sign are not numbers.
    if (i == text.size())
        return false;
    // n is 64-bit and the loop stops once it passes UINT32_MAX, so a long run of digits cannot
    // overflow it. Example: "3000000000" stays within range and becomes -1294967296 through the
    // uint32_t cast; "-2147483649" fails the INT32_MIN check.
    int64_t n = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        n = n * 10 + (text[i] - '0');
        if (n > static_cast<int64_t>(UINT32_MAX))
            return false;
    }
    if (negative)
        n = -n;
    if (n < INT32_MIN)
        return false;
    value = static_cast<int32_t>(static_cast<uint32_t>(n));
    return true;
}

}  // namespace

std::string EncodeSettingString(std::string_view value)
{
    std::string raw = "\"";
    for (char c : value) {
        if (c == '\\')
            raw += "\\\\";
        else if (c == '\n')
            raw += "\\n";
        else if (c == '\r')
            raw += "\\r";
        else
            raw += c;
    }
    return raw + "\"";
}

std::string DecodeSettingString(std::string_view raw)
{
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"')
        return StripEnclosingQuotes(raw);
    raw = raw.substr(1, raw.size() - 2);
    std::string value;
    // Only a backslash before another backslash, n or r is an escape; any other backslash, or one
    // at the very end, stays as written. Example: quoted a\nb decodes to a, LF, b.
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size()) {
            const char next = raw[i + 1];
            if (next == '\\' || next == 'n' || next == 'r') {
                value += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
                ++i;
                continue;
            }
        }
        value += raw[i];
    }
    return value;
}

namespace {

// A value the file holds already, in any spelling that reads the same, keeps its bytes.
void PutValue(CIniDocument& doc, const SettingValue& v)
{
    const std::optional<std::string_view> raw = doc.FindRaw(v.m_strSection, v.m_strKey);
    if (!raw || DecodeSettingString(*raw) != DecodeSettingString(v.m_strRaw))
        doc.SetRaw(v.m_strSection, v.m_strKey, v.m_strRaw);
}

}  // namespace

CSettingsStore::CSettingsStore(std::string path) : m_strPath(std::move(path))
{
    if (!m_strPath.empty())
        m_loaded = m_doc.Load(m_strPath);
}

CSettingsStore CSettingsStore::OpenUser()
{
    return CSettingsStore(GetUserSettingsPath());
}

int CSettingsStore::GetInt(std::string_view section, std::string_view key, int def) const
{
    const std::optional<std::string_view> raw = m_doc.FindRaw(section, key);
    // ParseStoredInt sets value only on success; enclosing quotes are stripped first, so a quoted
    // number reads too.
    int value = def;
    if (raw && ParseStoredInt(StripEnclosingQuotes(*raw), value))
        return value;
    return def;
}

std::string CSettingsStore::GetString(std::string_view section, std::string_view key,
                                      std::string_view def) const
{
    const std::optional<std::string_view> raw = m_doc.FindRaw(section, key);
    return raw ? DecodeSettingString(*raw) : std::string(def);
}

std::vector<std::string> CSettingsStore::GetKeys(std::string_view section) const
{
    return m_doc.Keys(section);
}

void CSettingsStore::WriteInt(std::string_view section, std::string_view key, int value)
{
    WriteRaw(section, key, numfmt::Int(value));
}

void CSettingsStore::WriteString(std::string_view section, std::string_view key,
                                 std::string_view value)
{
    WriteRaw(section, key, EncodeSettingString(value));
}

void CSettingsStore::WriteValue(const SettingValue& value)
{
    WriteRaw(value.m_strSection, value.m_strKey, value.m_strRaw);
}

void CSettingsStore::WriteWhereMissing(std::vector<SettingValue> values)
{
    m_whereMissing.push_back(std::move(values));
}

void CSettingsStore::WriteRaw(std::string_view section, std::string_view key, std::string raw)
{
    // Without a path the document stays empty, so reads keep giving the defaults, while Written
    // still records the value.
    if (!m_strPath.empty())
        m_doc.SetRaw(section, key, raw);
    m_pending.push_back({std::string(section), std::string(key), std::move(raw)});
}

bool CSettingsStore::Save()
{
    if (m_strPath.empty())
        return false;
    const std::size_t slash = m_strPath.rfind('/');
    if (slash != std::string::npos && !EnsureDirectory(m_strPath.substr(0, slash + 1)))
        return false;
    CFileLock lock(m_strPath + ".lock");
    CIniDocument current;
    // Rereading under the lock keeps values another instance saved meanwhile; any result but Read
    // or Missing leaves the file untouched.
    const IniLoad read = current.Load(m_strPath);
    if (read != IniLoad::Read && read != IniLoad::Missing)
        return false;
    const std::string before = current.ToText();
    for (const SettingValue& v : m_pending)
        PutValue(current, v);
    const auto lacks = [&current](const SettingValue& v) { return !current.FindRaw(v.m_strSection, v.m_strKey); };
    // A group is written whole once any one of its values is missing.
    for (const std::vector<SettingValue>& values : m_whereMissing)
        if (std::any_of(values.begin(), values.end(), lacks))
            for (const SettingValue& v : values)
                PutValue(current, v);
    // A file that would not change is left alone: every start registers the program's
    // path, mostly the one already stored.
    const std::string text = current.ToText();
    // A missing file is always written, even if empty. On failure the queues stay, so a later Save
    // tries them again.
    if (!(read == IniLoad::Read && text == before) && !WriteFile(text))
        return false;
    m_doc = std::move(current);
    m_loaded = IniLoad::Read;
    m_pending.clear();
    m_whereMissing.clear();
    return true;
}

bool CSettingsStore::WriteFile(const std::string& text) const
{
    return ReplaceFile(m_strPath, text, 0644) == 0;
}
