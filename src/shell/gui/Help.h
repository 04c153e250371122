#pragma once
#include <string>

// The help book of res/help in the help viewer: "" shows the contents page, otherwise
// the named page (e.g. "frames.html").
void ShowHelpPage(const std::string& page);
// Closes the viewer and frees it; called once at exit.
void ShutDownHelp();
