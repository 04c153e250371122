#pragma once
#include "base/Ui.h"

#include <deque>
#include <string>
#include <vector>

// A Ui for tests: records every call as a line and answers questions from a script
// (No when the script runs dry).
class CScriptedUi : public Ui {
public:
    std::vector<std::string> calls;      // "message: ...", "warning: ...", "yesno: ...", ...
    std::deque<bool> yesNoAnswers;
    std::deque<Answer> yesNoAllAnswers;
    std::string statusText;
    std::vector<std::string> notices;
    uint32_t progressSteps = 0;
    uint32_t progressDone = 0;
    int busyDepth = 0;

    void ShowMessage(const std::string& text) override { calls.push_back("message: " + text); }
    void ShowWarning(const std::string& text) override { calls.push_back("warning: " + text); }
    bool AskYesNo(const std::string& text) override
    {
        calls.push_back("yesno: " + text);
        if (yesNoAnswers.empty())
            return false;
        const bool a = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return a;
    }
    Answer AskYesNoAll(const std::string& text) override
    {
        calls.push_back("yesnoall: " + text);
        if (yesNoAllAnswers.empty())
            return Answer::No;
        const Answer a = yesNoAllAnswers.front();
        yesNoAllAnswers.pop_front();
        return a;
    }
    void BeginProgress(uint32_t steps) override { progressSteps = steps; progressDone = 0; }
    void StepProgress() override { ++progressDone; }
    void EndProgress() override {}
    void SetStatusText(const std::string& text) override { statusText = text; }
    void ShowNotice(const std::string& text) override { notices.push_back(text); }
    void BeginBusy() override { ++busyDepth; }
    void EndBusy() override { --busyDepth; }

    // Only the message boxes and questions, in order.
    const std::vector<std::string>& Calls() const { return calls; }
};
