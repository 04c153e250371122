/*
 * Helpers shared by the desktop tests, none of which keeps state. They make a sample path
 * absolute, join script lists end to end, and pick a tree node's direct children out of the
 * indented dump. Two more read, line by line, files the program wrote.
 */
#include "GuiHelpers.h"

#include "support/TestPaths.h"

#include <algorithm>
#include <fstream>

namespace guitest {

std::string Sample(const std::string& relative)
{
    // weakly_canonical resolves the parts that exist and tidies the rest, so a sample path given
    // with ".." compares equal to the absolute path the program keeps.
    return fs::weakly_canonical(SamplePath(relative)).string();
}

const std::vector<std::string> kExpandAll = {"expand ", "expand Parameters", "expand Data", "expand Data/Analog",
                                             "expand Data/Marker"};

std::vector<std::string> Script(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    // head is taken by value, so the caller's list is untouched; for example, kExpandAll joined
    // with {"dump", "quit"} gives seven lines in that order.
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

std::vector<std::string> ChildrenOf(const std::vector<std::string>& tree, const std::string& header)
{
    std::vector<std::string> children;
    const auto it = std::find(tree.begin(), tree.end(), header);
    // Only the first line equal to header is used; a header that is absent gives an empty list.
    if (it == tree.end())
        return children;
    const std::size_t indent = header.find_first_not_of(' ');
    for (auto c = it + 1; c != tree.end(); ++c) {
        const std::size_t i = c->find_first_not_of(' ');
        // The scan stops at the first line no deeper than header (a sibling or an ancestor), and
        // only lines exactly two blanks deeper are kept, so grandchildren are skipped; "  Data [1]
        // +" at indent 2 keeps lines at indent 4.
        if (i <= indent)
            break;
        if (i == indent + 2)
            children.push_back(c->substr(i));
    }
    return children;
}

int CountLinesStarting(const std::string& path, const std::string& prefix)
{
    std::ifstream in(path);
    int n = 0;
    for (std::string line; std::getline(in, line);)
        n += line.rfind(prefix, 0) == 0;
    return n;
}

bool FileHasLine(const std::string& path, const std::string& wanted)
{
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // A trailing carriage return is dropped, so files with CRLF line ends still match.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == wanted)
            return true;
    }
    return false;
}

}  // namespace guitest
