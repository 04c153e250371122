/*
 * Derives the program's directories from the XDG variables, the home directory and /proc/self/exe;
 * of these functions, only GetUserDataDir and EnsureDirectory create anything.
 */
#include "platform/UserDirs.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace {

std::string AbsoluteEnv(const char* name)
{
    // An unset or relative value gives empty text, which the callers treat as absent.
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? std::string(value) : std::string();
}

std::string HomeDir()
{
    // Falls back from an absolute $HOME to the password entry's directory, and to /tmp when
    // neither is known.
    std::string home = AbsoluteEnv("HOME");
    if (!home.empty())
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return "/tmp";
}

}  // namespace

std::string GetConfigHome()
{
    const std::string dir = AbsoluteEnv("XDG_CONFIG_HOME");
    return dir.empty() ? HomeDir() + "/.config" : dir;
}

std::string GetDataHome()
{
    const std::string dir = AbsoluteEnv("XDG_DATA_HOME");
    return dir.empty() ? HomeDir() + "/.local/share" : dir;
}

std::string GetFirstConfigDir()
{
    const char* value = std::getenv("XDG_CONFIG_DIRS");
    std::string_view dirs = value ? value : "";
    // Empty and relative entries are skipped: "::/opt/xdg" gives /opt/xdg.
    while (!dirs.empty()) {
        const std::size_t colon = dirs.find(':');
        const std::string_view entry = dirs.substr(0, colon);
        if (!entry.empty() && entry[0] == '/')
            return std::string(entry);
        if (colon == std::string_view::npos)
            break;
        dirs.remove_prefix(colon + 1);
    }
    return "/etc/xdg";
}

std::string GetUserDataDir()
{
    const std::string dir = GetConfigHome() + "/KSV/Tavix2/";
    // The path is returned even when the directory could not be made.
    EnsureDirectory(dir);
    return dir;
}

std::string GetUserSettingsPath()
{
    return GetUserDataDir() + "Tavix2.conf";
}

std::string GetMachineSettingsPath()
{
    return GetFirstConfigDir() + "/KSV/Tavix2/Tavix2.conf";
}

std::string GetProgramPath()
{
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

std::string GetProgramDir()
{
    const std::string exe = GetProgramPath();
    if (exe.empty())
        return {};
    std::string dir = std::filesystem::path(exe).parent_path().string();
    // A program in / has the parent "/", which already ends in a slash and is not doubled.
    return dir.empty() || dir.back() == '/' ? dir : dir + "/";
}

std::string FindProgramDataDir(const std::string& programDir)
{
    if (programDir.empty())
        return {};
    // The installed location is tried before the build tree's copy; lexically_normal folds any
    // ".." the relative path holds.
    for (const char* relative : {TAVIX2_DATA_FROM_BIN, "share/tavix2"}) {
        const std::filesystem::path dir = (std::filesystem::path(programDir) / relative).lexically_normal();
        std::error_code ec;
        if (std::filesystem::is_directory(dir, ec))
            return dir.string() + "/";
    }
    return {};
}

std::string GetProgramDataDir()
{
    return FindProgramDataDir(GetProgramDir());
}

bool EnsureDirectory(const std::string& path)
{
    std::error_code ec;
    // The creation's error is ignored: the is_directory check alone decides, so a directory that
    // already existed also gives true.
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}
