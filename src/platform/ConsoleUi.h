#pragma once
#include "base/Ui.h"

#include <iosfwd>

// The Ui of runs without a display: messages and notices go to standard error, and
// questions are asked on the terminal when standard input is one, else answered No.
// Progress, status text and the busy cursor show nothing.
class CConsoleUi final : public Ui {
public:
    // Standard input and error; questions asked only when standard input is a terminal.
    CConsoleUi();
    CConsoleUi(std::istream& in, std::ostream& out, bool interactive);

    void ShowMessage(const std::string& text) override;
    void ShowWarning(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    Answer AskYesNoAll(const std::string& text) override;

    void BeginProgress(uint32_t) override {}
    void StepProgress() override {}
    void EndProgress() override {}
    void SetStatusText(const std::string&) override {}
    void ShowNotice(const std::string& text) override;
    void BeginBusy() override {}
    void EndBusy() override {}

private:
    // The first letter of the answer typed, lower case; 0 at end of input.
    char Ask(const std::string& text, const char* choices);

    std::istream& m_in;
    std::ostream& m_out;
    bool m_bInteractive;
};
