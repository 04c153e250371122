#pragma once
#include "base/IniDocument.h"

#include <string>
#include <string_view>

// The parameter file (*.car) that sits beside a VAD file, read the way the
// private-profile functions read it: a missing file, section or key gives the default
// of the read, so the file is never an error.
class CCarFile {
public:
    // The VAD file's directory and title less its last two characters, plus ".car";
    // when no file has that name, the first directory entry in byte order that equals
    // it ignoring case (TRIAL01.VAD finds TRIAL.CAR).
    static std::string PathFor(const std::string& vadPath);

    // Reads the file; a missing, unreadable or refused one reads as empty.
    IniLoad Load(const std::string& path);

    // The value as a 512-character buffer returns it: at most 511 characters.
    std::string GetString(std::string_view section, std::string_view key, std::string_view def) const;
    // The integer at the start of the value; a value below 0 reads 0.
    int GetInt(std::string_view section, std::string_view key, int def) const;

private:
    CIniDocument m_doc;
};
