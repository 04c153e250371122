#pragma once
#include <string>

// Where the program keeps its files, following the XDG base directory rules.

// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config.
std::string GetConfigHome();
// $XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share.
std::string GetDataHome();
// The first absolute entry of $XDG_CONFIG_DIRS, else /etc/xdg.
std::string GetFirstConfigDir();
// The per-user directory KSV/Tavix2/ under the config home, ending in '/'; created
// (with its parents) when missing. Settings, the log and tavix2.ini live here.
std::string GetUserDataDir();
// The per-user settings file Tavix2.conf.
std::string GetUserSettingsPath();
// The machine-wide settings file KSV/Tavix2/Tavix2.conf under the first config dir.
std::string GetMachineSettingsPath();
// The absolute path of the running program file; empty when unknown.
std::string GetProgramPath();
// The directory of the running program file, ending in '/'; empty when unknown.
std::string GetProgramDir();

// The program's data directory (its help pages), ending in '/': the installed tree's
// data directory relative to the program's bin directory (TAVIX2_DATA_FROM_BIN), else
// share/tavix2/ in the program's own directory, where the build tree keeps a copy;
// empty when neither exists. programDir ends in '/'.
std::string FindProgramDataDir(const std::string& programDir);
// FindProgramDataDir of the running program.
std::string GetProgramDataDir();

// Creates the directory and its parents; true when it exists afterwards.
bool EnsureDirectory(const std::string& path);
