/*
 * Maps the program's command constants to their numeric ids and back, through one fixed table
 * searched in a straight line. Names are matched exactly and are case-sensitive.
 */
#include "CommandNames.h"

#include "shell/MenuTables.h"

#include <array>
#include <utility>

namespace {

// #name turns the token into the string, so each entry's text is exactly the constant's name, for
// example {"kFileSave", cmd::kFileSave}.
#define TAVIX2_COMMAND(name) std::pair<const char*, int>{#name, cmd::name}

constexpr std::array kCommands = {
    TAVIX2_COMMAND(kExportDst),     TAVIX2_COMMAND(kExportText),    TAVIX2_COMMAND(kDocDefaults),
    TAVIX2_COMMAND(kExportFrames),  TAVIX2_COMMAND(kWebPage),       TAVIX2_COMMAND(kAppDefaults),
    TAVIX2_COMMAND(kBatchFile),     TAVIX2_COMMAND(kLogging),       TAVIX2_COMMAND(kAppVdoInfo),
    TAVIX2_COMMAND(kDocVdoInfo),    TAVIX2_COMMAND(kPellionInfo),   TAVIX2_COMMAND(kFileOpen),
    TAVIX2_COMMAND(kFileClose),     TAVIX2_COMMAND(kFileSave),      TAVIX2_COMMAND(kFileSaveAs),
    TAVIX2_COMMAND(kFilePrint),     TAVIX2_COMMAND(kRecentFile),    TAVIX2_COMMAND(kAppAbout),
    TAVIX2_COMMAND(kAppExit),       TAVIX2_COMMAND(kWindowArrange), TAVIX2_COMMAND(kWindowCascade),
    TAVIX2_COMMAND(kWindowTile),    TAVIX2_COMMAND(kHelpTopics),    TAVIX2_COMMAND(kContextHelp),
    TAVIX2_COMMAND(kHelp),          TAVIX2_COMMAND(kDefaultHelp),   TAVIX2_COMMAND(kNextPane),
    TAVIX2_COMMAND(kPrevPane),      TAVIX2_COMMAND(kViewToolbar),   TAVIX2_COMMAND(kViewStatusBar),
};

#undef TAVIX2_COMMAND

}  // namespace

// Searches the table in order, so if two names shared an id, the first would win in CommandName.
int CommandId(const std::string& name)
{
    for (const auto& [constant, id] : kCommands)
        if (name == constant)
            return id;
    // 0 is the "no such command" answer, so a real command with id 0 could not be told apart.
    return 0;
}

std::string CommandName(int id)
{
    for (const auto& [constant, commandId] : kCommands)
        if (id == commandId)
            return constant;
    // An id missing from the table is written in decimal, so 57 gives "57".
    return std::to_string(id);
}
