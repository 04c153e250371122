#pragma once
#include "support/TestPaths.h"

#include <cstdint>
#include <string>
#include <vector>

// Points XDG_CONFIG_HOME and XDG_CONFIG_DIRS at fresh directories for the lifetime of
// the object, so settings, the log, tavix2.ini and the machine-wide file stay out of
// the real home and /etc.
class CTempConfig {
public:
    CTempConfig();
    ~CTempConfig();
    CTempConfig(const CTempConfig&) = delete;
    CTempConfig& operator=(const CTempConfig&) = delete;

    std::string ConfigHome() const { return m_dir.File("home"); }
    std::string ConfigDirs() const { return m_dir.File("etc"); }
    // $XDG_CONFIG_HOME/KSV/Tavix2/ and the settings file in it.
    std::string UserDir() const { return ConfigHome() + "/KSV/Tavix2/"; }
    std::string SettingsPath() const { return UserDir() + "Tavix2.conf"; }
    std::string MachineSettingsPath() const { return ConfigDirs() + "/KSV/Tavix2/Tavix2.conf"; }
    std::string File(const std::string& name) const { return m_dir.File(name); }

    // Writes the per-user settings file.
    void WriteSettings(const std::string& text) const;
    // The per-user settings file as stored ("" when missing).
    std::string ReadSettings() const;

private:
    CTempDir m_dir;
    std::string m_strOldHome;
    std::string m_strOldDirs;
    bool m_bHadHome = false;
    bool m_bHadDirs = false;
};

// The whole file as bytes ("" when it cannot be read).
std::string ReadFileBytes(const std::string& path);
// Writes the bytes, replacing the file; the second form tells whether all were written.
void WriteFileBytes(const std::string& path, const std::string& bytes);
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
