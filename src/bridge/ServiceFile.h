#pragma once
#include <string>

// The D-Bus service file through which the session bus starts program, by absolute
// path, to serve com.ksv.TavixMsg: three lines, the path double-quoted.
std::string ServiceFileText(const std::string& program);

// $XDG_DATA_HOME/dbus-1/services/com.ksv.TavixMsg.service (default ~/.local/share).
std::string UserServiceFilePath();

// The service file an install put into share/dbus-1/services of the prefix whose bin
// directory is programDir (ending in '/'), or "" when there is none there: a program
// that has it is installed and registered with the bus already.
std::string InstalledServiceFilePath(const std::string& programDir);

// Writes the service file for program at path (temp file and rename), creating the
// directory; 0 or the errno of the failure (EILSEQ for a program path that is not
// UTF-8, which the bus would not read).
int WriteServiceFile(const std::string& path, const std::string& program);
