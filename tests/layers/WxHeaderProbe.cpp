// Compiled with a target's flags by the layers.WxHeaderIn_* tests: it builds where the
// target gives wx and fails on its first line where it does not.
#include <wx/defs.h>

#include <wx/string.h>

wxString WxHeaderProbe()
{
    return wxString::FromUTF8("probe");
}
