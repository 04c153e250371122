/*
 * Turns the arguments after the program name into a CBridgeArgs, reading them left to right.
 * --embedding or --automation selects serving, and a later --idle-timeout replaces an earlier one.
 * Anything unknown, or a bad time-out, stops at once with a Usage result. An empty list keeps the
 * defaults: Register mode and the default time-out.
 */
#include "bridge/BridgeArgs.h"

#include <string_view>

namespace {

constexpr std::string_view kIdleOption = "--idle-timeout=";
constexpr int kMaxIdleSeconds = 24 * 60 * 60;

// A whole number of seconds from 1 to a day; 0 for anything else.
int ParseIdleSeconds(std::string_view text)
{
    // Five digits cap the sum at 99999, so the int cannot overflow. "86401" gets through here and
    // is refused below, and "0" comes back as 0, which the caller refuses too.
    if (text.empty() || text.size() > 5)
        return 0;
    int seconds = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        seconds = seconds * 10 + (c - '0');
    }
    return seconds <= kMaxIdleSeconds ? seconds : 0;
}

CBridgeArgs UsageError(std::string message)
{
    CBridgeArgs args;
    args.m_mode = CBridgeArgs::Mode::Usage;
    args.m_strMessage = std::move(message);
    return args;
}

}  // namespace

CBridgeArgs ParseBridgeArgs(const std::vector<std::string>& args)
{
    CBridgeArgs result;
    for (const std::string& arg : args) {
        if (arg == "--embedding" || arg == "--automation") {
            result.m_mode = CBridgeArgs::Mode::Serve;
        } else if (arg.rfind(kIdleOption, 0) == 0) {
            result.m_nIdleSeconds = ParseIdleSeconds(std::string_view(arg).substr(kIdleOption.size()));
            if (result.m_nIdleSeconds == 0)
                return UsageError("--idle-timeout needs a whole number of seconds from 1 to 86400");
        } else {
            return UsageError("unknown argument " + arg);
        }
    }
    return result;
}
