#pragma once
#include "base/LogPort.h"
#include "support/TestPaths.h"

#include <string>
#include <vector>

// A log port that records what a reader reports: message boxes and log lines, with
// "ERROR in <path> : " cut off where the path is the one read.
class CRecordingLog : public CLogPort {
public:
    void LogMessage(const std::string& message, bool showBox, bool writeLog) override
    {
        if (showBox)
            boxes.push_back(message);
        if (writeLog)
            lines.push_back(message);
    }
    void ShowMessage(const std::string& text) override { boxes.push_back(text); }
    void ShowNotice(const std::string& text) override { notices.push_back(text); }

    // The boxes shown, each without the "ERROR in <path> : " prefix.
    std::vector<std::string> Errors(const std::string& path) const
    {
        std::vector<std::string> out;
        const std::string prefix = "ERROR in " + path + " : ";
        for (const std::string& box : boxes)
            out.push_back(box.rfind(prefix, 0) == 0 ? box.substr(prefix.size()) : box);
        return out;
    }

    std::vector<std::string> boxes;
    std::vector<std::string> lines;
    std::vector<std::string> notices;
};
