#include "bridge/ExportStart.h"

#include "bridge/Contract.h"
#include "platform/ProcessLaunch.h"

#include <cerrno>
#include <cstring>

namespace {

// Why the value of the property cannot go to Tavix2, or "" when it can. A relative
// name would resolve in this service's directory, not the client's.
std::string NameProblem(const char* property, const std::string& value)
{
    if (value.empty())
        return std::string(property) + " is empty";
    if (value[0] != '/')
        return std::string(property) + " is not an absolute path: " + value;
    return {};
}

}  // namespace

CExportStart StartExport(const std::string& programDir, const std::string& dataFile,
                         const std::string& exportFile)
{
    std::string problem = NameProblem(tavixmsg::kDataFileProperty, dataFile);
    if (problem.empty())
        problem = NameProblem(tavixmsg::kExportFileProperty, exportFile);
    if (!problem.empty())
        return {tavixmsg::kErrorInvalidArgs, problem};

    const std::string program = programDir + "tavix2";
    const int error = programDir.empty() ? ENOENT
                                         : LaunchDetached(program, {"--convert", dataFile, exportFile});
    if (error != 0)
        return {tavixmsg::kErrorStartFailed, "Could not start " + program + ": " + std::strerror(error)};
    return {};
}
