/*
 * Installs a wx assert handler that writes each failed toolkit assertion as one line to standard
 * error.
 */
#include "shell/gui/ToolkitAsserts.h"

#include <wx/debug.h>
#include <wx/string.h>

#include <cstdio>

namespace {

void WriteAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    wxString text = "tavix2: toolkit assertion \"" + cond + "\" failed in " + func + "() at " + file + ":" +
                    wxString::Format("%d", line);
    if (!msg.empty())
        text += ": " + msg;
    // The text is written as UTF-8, and the message part is added only when the assertion supplied
    // one.
    std::fprintf(stderr, "%s\n", text.utf8_str().data());
}

}  // namespace

void LogToolkitAsserts()
{
    wxSetAssertHandler(&WriteAssert);
}
