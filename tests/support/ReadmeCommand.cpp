/*
 * Scans README.md in the source directory line by line and returns the first line that starts with
 * prefix after its leading spaces, with those spaces removed.
 */
#include "support/ReadmeCommand.h"

#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <sstream>

std::string ReadmeCommand(const std::string& prefix)
{
    std::istringstream readme(ReadFileBytes(SourceDir() + "/README.md"));
    for (std::string line; std::getline(readme, line);) {
        const std::size_t start = line.find_first_not_of(' ');
        // Only spaces count as indentation, not tabs. An empty prefix matches the first line that
        // is not blank.
        if (start != std::string::npos && line.compare(start, prefix.size(), prefix) == 0)
            return line.substr(start);
    }
    return {};
}
