#pragma once
#include "support/TempConfig.h"

#include <string>
#include <sys/types.h>
#include <vector>

// Runs of the desktop program under the script driver (see README.md): a fresh
// settings directory, a script of lines and the report the driver writes.
struct CGuiRun {
    int m_nStatus = -1;
    std::vector<std::string> m_report;
    std::string m_strStderr;  // what the program wrote to its standard error

    bool Has(const std::string& line) const;
    // Lines beginning with prefix, the prefix removed.
    std::vector<std::string> With(const std::string& prefix) const;
    // The "tree: " lines of the last dump, indentation kept.
    std::vector<std::string> LastTree() const;
};

class CGuiSession {
public:
    CGuiSession();

    // Runs the driven program with the arguments and the script, and waits for it to end.
    CGuiRun Run(const std::vector<std::string>& script, const std::vector<std::string>& args = {},
                const std::string& program = DrivenProgramPath());
    // The same, started without waiting; Wait collects it. program is the driven
    // program unless named.
    pid_t Start(const std::vector<std::string>& script, const std::vector<std::string>& args, const std::string& tag,
                const std::string& program = DrivenProgramPath());
    CGuiRun Wait(pid_t pid, const std::string& tag);

    static std::string DrivenProgramPath() { return TAVIX2_DRIVEN_PROGRAM; }
    // The driven program whose table of kinds has the made-up TNY kind too.
    static std::string DrivenTnyProgramPath() { return TAVIX2_DRIVEN_TNY_PROGRAM; }

    CTempConfig& Config() { return m_config; }
    // A file in the session's scratch directory.
    std::string File(const std::string& name) const { return m_config.File(name); }
    // Copies a sample file into the scratch directory, so exports land there.
    std::string CopySample(const std::string& relative, const std::string& name);

private:
    CTempConfig m_config;
};
