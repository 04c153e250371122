#include "bridge/BridgeArgs.h"
#include "bridge/BridgeServer.h"
#include "bridge/ServiceFile.h"
#include "platform/UserDirs.h"

#include <cstring>
#include <iostream>

#ifdef TAVIXMSG_HAVE_WINDOW
#include "bridge/gui/TavixMsgApp.h"
#endif

namespace {

// The user's service file names this program, so the session bus starts it when a
// client asks for com.ksv.TavixMsg; 0 or the exit status of a failure.
int WriteUserServiceFile()
{
    const std::string path = UserServiceFilePath();
    const int error = WriteServiceFile(path, GetProgramPath());
    if (error != 0) {
        std::cerr << "tavixmsg: cannot write " << path << ": " << std::strerror(error) << '\n';
        return 1;
    }
    std::cout << "tavixmsg: registered " << tavixmsg::kBusName << " in " << path << std::endl;
    return 0;
}

// Started by hand: an installed copy is registered by its install; a build that is
// not installed registers itself for this user. Then the window, if a display can be
// opened. The name itself stays free.
int RegisterByHand([[maybe_unused]] char* argv0)
{
    const std::string installed = InstalledServiceFilePath(GetProgramDir());
    if (!installed.empty())
        std::cout << "tavixmsg: installed; " << tavixmsg::kBusName << " is registered in " << installed << std::endl;
    else if (const int status = WriteUserServiceFile(); status != 0)
        return status;
#ifdef TAVIXMSG_HAVE_WINDOW
    return tavixmsg::RunTavixMsgWindow(argv0);
#else
    return 0;
#endif
}

}  // namespace

int main(int argc, char** argv)
{
    const CBridgeArgs args = ParseBridgeArgs(std::vector<std::string>(argv + 1, argv + argc));
    switch (args.m_mode) {
    case CBridgeArgs::Mode::Serve:
        return ServeSessionBus(args.m_nIdleSeconds);
    case CBridgeArgs::Mode::Usage:
        std::cerr << "tavixmsg: " << args.m_strMessage << '\n' << kBridgeUsageText;
        return 2;
    case CBridgeArgs::Mode::Register:
        break;
    }
    return RegisterByHand(argv[0]);
}
