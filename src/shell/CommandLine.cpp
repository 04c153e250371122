/*
 * Turns the program's arguments into a CCommandLine. Arguments that begin with an option go to the
 * option parser. Anything else, or everything after "--", is joined and split at commas to tell a
 * conversion from a file to open. RunsOnDesktop then decides from the mode whether the desktop
 * program handles it.
 */
#include "shell/CommandLine.h"

#include "base/CommaList.h"

namespace {

CCommandLine ConvertOrUsage(std::string data, std::string output)
{
    CCommandLine cmd;
    if (data.empty() || output.empty()) {
        cmd.m_mode = CCommandLine::Mode::Usage;
        // If either name is empty, the result is the usage message rather than a conversion.
        cmd.m_strMessage = kNeedBothFilesText;
        return cmd;
    }
    cmd.m_mode = CCommandLine::Mode::Convert;
    cmd.m_strDataPath = std::move(data);
    cmd.m_strOutputPath = std::move(output);
    return cmd;
}

CCommandLine ParseOption(const std::vector<std::string>& args)
{
    CCommandLine cmd;
    const std::string& option = args[0];
    if (option == "--convert") {
        if (args.size() == 3)
            return ConvertOrUsage(args[1], args[2]);
        cmd.m_mode = CCommandLine::Mode::BadOption;
        cmd.m_strMessage = "--convert takes a data file and an output file";
    } else if (option == "--open") {
        // --open keeps the Ui mode. Empty arguments are dropped, and if none are left, no file is
        // opened.
        for (auto a = args.begin() + 1; a != args.end(); ++a)
            if (!a->empty())
                cmd.m_arrFiles.push_back(*a);
    } else if (option == "--help" || option == "-h") {
        cmd.m_mode = CCommandLine::Mode::Help;
    } else {
        cmd.m_mode = CCommandLine::Mode::BadOption;
        cmd.m_strMessage = "unknown option " + option;
    }
    return cmd;
}

CCommandLine ParseCommaForm(const std::vector<std::string>& args)
{
    std::string joined;
    for (const std::string& a : args) {
        // Arguments are compared by address, so the blank goes only between arguments.
        if (&a != &args.front())
            joined += ' ';
        joined += a;
    }
    const std::vector<std::string> parts = SplitAtCommaRuns(joined);
    if (parts.size() == 2)
        return ConvertOrUsage(TrimWhiteSpace(parts[0]), parts[1]);
    CCommandLine cmd;
    if (parts.size() > 2) {
        cmd.m_mode = CCommandLine::Mode::Quit;
        return cmd;
    }
    // Without a comma, the first non-empty argument is the one file to open, and later ones are
    // ignored.
    for (const std::string& a : args) {
        if (!a.empty()) {
            cmd.m_arrFiles.push_back(a);
            break;
        }
    }
    return cmd;
}

}  // namespace

CCommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    if (args.empty())
        return {};
    if (args[0] == "--")
        return ParseCommaForm(std::vector<std::string>(args.begin() + 1, args.end()));
    // A lone "-" is taken as a name, not an option.
    if (args[0].size() > 1 && args[0][0] == '-')
        return ParseOption(args);
    return ParseCommaForm(args);
}

bool RunsOnDesktop(CCommandLine::Mode mode, bool displayMayOpen)
{
    switch (mode) {
    case CCommandLine::Mode::Ui:
        return true;
    case CCommandLine::Mode::Convert:
    case CCommandLine::Mode::Usage:
        return displayMayOpen;
    default:
        return false;
    }
}
