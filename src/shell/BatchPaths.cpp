/*
 * Trims a batch row's input and output texts and resolves them to full paths. Also builds the
 * status line that names both files without their directories.
 */
#include "shell/BatchPaths.h"

#include "base/CommaList.h"
#include "base/PathFunctions.h"

namespace {

std::string FileNameOf(const std::string& path)
{
    // Joining the title and the extension gives the bare file name the status line shows.
    return GetFileTitleFromPath(path) + GetExtFromPath(path);
}

}  // namespace

BatchRowPaths ResolveBatchPaths(const std::string& input, const std::string& output,
                                const std::string& batchDir)
{
    BatchRowPaths paths{TrimWhiteSpace(input), TrimWhiteSpace(output)};
    if (!IsAbsolutePath(paths.m_strInput))
        paths.m_strInput = batchDir + paths.m_strInput;
    if (!IsAbsolutePath(paths.m_strOutput))
        paths.m_strOutput = GetDirFromPath(paths.m_strInput) + paths.m_strOutput;
    return paths;
}

std::string BatchStatusText(const std::string& input, const std::string& output)
{
    return "Exporting from " + FileNameOf(input) + " To " + FileNameOf(output);
}
