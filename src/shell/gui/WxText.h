#pragma once
#include <wx/string.h>

#include <string>

// Text from files and the core is bytes: shown as UTF-8 when it is valid UTF-8, else
// byte for byte as Latin-1, so a label is never shown empty.
wxString FromBytes(const std::string& bytes);
// Text from widgets (typed values) as UTF-8 bytes.
std::string ToBytes(const wxString& text);
// A file path through wx and back, byte for byte even when it is not UTF-8 (such bytes
// travel as private-use characters).
wxString PathFromBytes(const std::string& path);
std::string PathToBytes(const wxString& path);
