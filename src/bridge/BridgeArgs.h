#pragma once
#include "bridge/Contract.h"

#include <string>
#include <vector>

// What tavixmsg's arguments ask for.
//  tavixmsg                       register with the session bus, then show the window
//  tavixmsg --embedding           serve com.ksv.TavixMsg (as the bus starts it);
//  tavixmsg --automation          --automation is the same
//  --idle-timeout=SECONDS         how long a serving process waits without an instance
struct CBridgeArgs {
    enum class Mode {
        Register,
        Serve,
        Usage,  // m_strMessage and the usage text go to standard error; exit status 2
    };

    Mode m_mode = Mode::Register;
    int m_nIdleSeconds = tavixmsg::kDefaultIdleSeconds;
    std::string m_strMessage;
};

inline constexpr const char* kBridgeUsageText =
    "usage: tavixmsg\n"
    "       tavixmsg --embedding [--idle-timeout=SECONDS]\n";

// args are the arguments after the program name.
CBridgeArgs ParseBridgeArgs(const std::vector<std::string>& args);
