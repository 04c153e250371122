#pragma once
#include <filesystem>
#include <string>
#include <vector>

// What the desktop tests share: sample paths as the program keeps them, script pieces
// and readers of the report's tree and of written files.
namespace guitest {

namespace fs = std::filesystem;

// A sample's path as the program keeps it: absolute, without "..".
std::string Sample(const std::string& relative);

// Expands the root, Parameters, Data, Analog and Marker.
extern const std::vector<std::string> kExpandAll;

std::vector<std::string> Script(std::vector<std::string> head, const std::vector<std::string>& tail);

// The texts of the children of the tree line header (two blanks per level).
std::vector<std::string> ChildrenOf(const std::vector<std::string>& tree, const std::string& header);

int CountLinesStarting(const std::string& path, const std::string& prefix);
bool FileHasLine(const std::string& path, const std::string& wanted);

}  // namespace guitest
