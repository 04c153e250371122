#pragma once
#include <string>

// What a file reader needs of the program to report what it finds: errors shown and
// logged, warnings logged and noted without a question, a refusal in a message box.
// The application object implements it; tests record the calls.
class CLogPort {
public:
    virtual ~CLogPort() = default;

    // Box first (when asked), then one line appended to the log file (when asked and
    // logging is on).
    virtual void LogMessage(const std::string& message, bool showBox, bool writeLog) = 0;
    // "ERROR in <path> : <what>", shown and logged.
    void LogErrorIn(const std::string& path, const std::string& what)
    {
        LogMessage("ERROR in " + path + " : " + what, true, true);
    }
    // "Warning in <path> : <what>", logged and noted without a question.
    void LogWarningIn(const std::string& path, const std::string& what)
    {
        const std::string warning = "Warning in " + path + " : " + what;
        LogMessage(warning, false, true);
        ShowNotice(warning);
    }
    // A message box with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // A warning that needs no answer (status pane, or standard error without a window).
    virtual void ShowNotice(const std::string& text) = 0;
};
