#pragma once
#include <string>

// The README's command line that starts with prefix, without its indentation ("" when
// it has none), so tests run the commands the README shows.
std::string ReadmeCommand(const std::string& prefix);
