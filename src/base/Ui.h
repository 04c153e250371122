#pragma once
#include <cstdint>
#include <string>

// The one port through which the core talks to the person: message boxes, questions,
// progress, the status pane and the busy cursor. The GUI, the console and the tests
// each provide an implementation.
class Ui {
public:
    enum class Answer { Yes, YesToAll, No, Cancel };

    virtual ~Ui() = default;

    // A message box with an OK button (captioned with the program's name).
    virtual void ShowMessage(const std::string& text) = 0;
    // The same with the exclamation icon: the document error report of a failed output.
    virtual void ShowWarning(const std::string& text) = 0;
    // Yes/No question; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // The batch run's four-answer overwrite prompt.
    virtual Answer AskYesNoAll(const std::string& text) = 0;

    virtual void BeginProgress(uint32_t steps) = 0;
    virtual void StepProgress() = 0;
    virtual void EndProgress() = 0;

    // Pane 0 of the main window's status bar.
    virtual void SetStatusText(const std::string& text) = 0;
    // A warning that needs no answer (a data file read only in part): the desktop shows
    // it in the status pane, a run without a main window on standard error.
    virtual void ShowNotice(const std::string& text) = 0;

    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
};

// Busy cursor for the lifetime of the scope.
class CBusyScope {
public:
    explicit CBusyScope(Ui& ui) : m_ui(ui) { m_ui.BeginBusy(); }
    ~CBusyScope() { m_ui.EndBusy(); }
    CBusyScope(const CBusyScope&) = delete;
    CBusyScope& operator=(const CBusyScope&) = delete;

private:
    Ui& m_ui;
};
