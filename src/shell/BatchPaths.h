#pragma once
#include <string>

// Where a row reads and writes, worked out when the row runs.
struct BatchRowPaths {
    std::string m_strInput;
    std::string m_strOutput;
};

// Both texts lose their white space at both ends; a relative input is taken from
// batchDir (the batch file's own directory, ending in '/' or empty); a relative
// output, an empty one included, is put into the input's directory; absolute paths
// are used as written.
BatchRowPaths ResolveBatchPaths(const std::string& input, const std::string& output,
                                const std::string& batchDir);

// "Exporting from <input name> To <output name>", file names without directories.
std::string BatchStatusText(const std::string& input, const std::string& output);
