/*
 * Points both XDG config variables at two subdirectories of a private temporary directory,
 * remembering earlier values so the destructor restores or unsets each one. The settings helpers
 * build their paths from those directories, and the free functions read and write whole files in
 * binary mode.
 */
#include "support/TempConfig.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

bool Save(const char* name, std::string& value)
{
    const char* v = std::getenv(name);
    if (v)
        value = v;
    return v != nullptr;
}

void Restore(const char* name, bool had, const std::string& value)
{
    if (had)
        ::setenv(name, value.c_str(), 1);
    else
        ::unsetenv(name);
}

}  // namespace

CTempConfig::CTempConfig()
{
    // The old values are saved before any setenv, so restoring brings back what the caller had.
    m_bHadHome = Save("XDG_CONFIG_HOME", m_strOldHome);
    m_bHadDirs = Save("XDG_CONFIG_DIRS", m_strOldDirs);
    // Both directories exist before the variables name them; the per-user subdirectory is only
    // made by WriteSettings.
    std::filesystem::create_directories(ConfigHome());
    std::filesystem::create_directories(ConfigDirs());
    ::setenv("XDG_CONFIG_HOME", ConfigHome().c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", ConfigDirs().c_str(), 1);
}

CTempConfig::~CTempConfig()
{
    Restore("XDG_CONFIG_HOME", m_bHadHome, m_strOldHome);
    Restore("XDG_CONFIG_DIRS", m_bHadDirs, m_strOldDirs);
}

void CTempConfig::WriteSettings(const std::string& text) const
{
    std::filesystem::create_directories(UserDir());
    WriteFileBytes(SettingsPath(), text);
}

std::string CTempConfig::ReadSettings() const
{
    return ReadFileBytes(SettingsPath());
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that fails to open gives an empty stream, so the result is "".
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}
