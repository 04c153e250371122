#pragma once
#include <string>

// What the two names of an instance must be. Both return why a value is refused
// (the message of an InvalidArgs answer), or "" when it passes.

// Checked when a name is set, before it is stored: no file name the kernel takes is
// longer than PATH_MAX with its terminating NUL, nor holds a NUL inside.
std::string StoredNameProblem(const char* property, const std::string& value);

// Checked when Export is called: the name is there and absolute. A relative name would
// resolve in this service's directory, not the client's.
std::string ExportNameProblem(const char* property, const std::string& value);
