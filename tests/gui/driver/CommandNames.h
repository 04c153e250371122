#pragma once
#include <string>

// Scripts and reports name the program's commands by their constants ("kFileSave").

// The command's id; 0 for a name that is no command.
int CommandId(const std::string& name);
// The constant's name, or the number when the id has none.
std::string CommandName(int id);
