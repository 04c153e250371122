#pragma once
#include "base/IniDocument.h"

#include <string>
#include <string_view>
#include <vector>

// One value as the store holds it: integers as decimal text, strings quoted and escaped.
struct SettingValue {
    std::string m_strSection;
    std::string m_strKey;
    std::string m_strRaw;
};

// The settings file that stands in for the registry: one [section] per subkey, values
// named as before. Integers are written as decimal text, strings in double quotes with
// '\', CR and LF escaped so any bytes survive. The file is read when the store is
// opened; Save rereads it, replaces only the values written through this store and
// puts the result in place by temp file and rename (the target's, when the name is a
// symbolic link), so values another running instance wrote meanwhile are kept, and
// the bytes of every other value stay as they were.
class CSettingsStore {
public:
    // An empty path gives a store that reads nothing and is never saved: it only
    // records what is written through it (Written), and reads give the defaults.
    explicit CSettingsStore(std::string path);

    // The per-user store Tavix2.conf.
    static CSettingsStore OpenUser();

    // A missing value, or one that is not a whole number in the 32-bit range, gives def.
    // Values up to 4294967295 wrap to negative numbers as 32-bit registry values do.
    int GetInt(std::string_view section, std::string_view key, int def) const;
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view def = {}) const;
    // The value names of a section, in file order.
    std::vector<std::string> GetKeys(std::string_view section) const;

    void WriteInt(std::string_view section, std::string_view key, int value);
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    // A value in its stored form, as Written() gives it.
    void WriteValue(const SettingValue& value);
    // Values that Save writes, all of them, only when the file lacks one of them then.
    void WriteWhereMissing(std::vector<SettingValue> values);

    // The values written through this store since it was opened or last saved, in order.
    const std::vector<SettingValue>& Written() const& { return m_pending; }
    std::vector<SettingValue> Written() && { return std::move(m_pending); }

    // Writes the file; false when it could not be written (the old file is then kept).
    // A file that exists but cannot be read (too large, say) is never replaced.
    bool Save();

    const std::string& Path() const { return m_strPath; }
    // How reading the file ended when the store was opened.
    IniLoad Loaded() const { return m_loaded; }

private:
    void WriteRaw(std::string_view section, std::string_view key, std::string raw);
    bool WriteFile(const std::string& text) const;

    std::string m_strPath;
    CIniDocument m_doc;
    IniLoad m_loaded = IniLoad::Missing;
    std::vector<SettingValue> m_pending;
    std::vector<std::vector<SettingValue>> m_whereMissing;
};

// The stored form of a string value, and back.
std::string EncodeSettingString(std::string_view value);
std::string DecodeSettingString(std::string_view raw);
