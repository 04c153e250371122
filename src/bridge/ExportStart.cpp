#include "bridge/ExportStart.h"

#include "bridge/Contract.h"
#include "platform/ProcessLaunch.h"

#include <cerrno>
#include <cstring>

// The program inherits the lifeline's write end; this process's copy closes before
// anything else is started, so no later program holds it.
CExportStart StartExport(const std::string& programDir, const std::string& dataFile,
                         const std::string& exportFile)
{
    const std::string program = programDir + "tavix2";
    CLifeline lifeline;
    int error = lifeline.Open();
    if (error == 0)
        error = programDir.empty() ? ENOENT : LaunchDetached(program, {"--convert", dataFile, exportFile});
    lifeline.CloseWriteEnd();
    if (error != 0)
        return {tavixmsg::kErrorStartFailed, "Could not start " + program + ": " + std::strerror(error), {}};
    return {{}, {}, std::move(lifeline)};
}
