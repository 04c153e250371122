#pragma once
#include <string>

// The name an escaped failure is reported under when no file is at hand.
inline constexpr const char* kEscapedErrorPlace = "Tavix2";

// What a failure that no handler caught says, for the "ERROR in <where> : <what>"
// report of the program's last line of defence: "Not Enough Memory" for an allocation
// failure, else the exception's own text. Call it only inside a catch block.
std::string EscapedErrorText();
