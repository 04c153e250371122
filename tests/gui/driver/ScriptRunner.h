#pragma once
#include <wx/eventfilter.h>
#include <wx/timer.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

class CReport;
class wxDialog;
struct CScriptQueues;

// Plays a script's lines one after another once the main window shows (see
// tests/gui/README.md for the language). Queueing lines fill the answers; action lines
// act on the program; "wait-until" lines hold the script until their condition holds.
// The runner sees every event (an event filter), so it starts at the first idle time
// after start-up and stops when the main window goes.
class CScriptRunner : public wxEventFilter {
public:
    CScriptRunner(CReport& report, CScriptQueues& queues, const std::string& scriptPath);
    ~CScriptRunner() override;

    int FilterEvent(wxEvent& event) override;

    // A help viewer about to open in front of a modal dialog: it is reported and closed
    // as soon as it shows.
    void CloseHelpWhenShown();
    // Plays the next lines while the dialog runs ("dialog NAME live"), until it ends.
    void PlayInside(wxDialog& dialog);

private:
    void OnTick();
    // False while the line waits.
    bool RunLine(const std::string& line);
    bool Queue(const std::vector<std::string>& words, const std::string& rest);
    void Act(const std::vector<std::string>& words, const std::string& rest);
    bool Holds(const std::vector<std::string>& condition, const std::string& rest);
    void CloseShownHelp();
    // Throws std::bad_alloc out of the event handler, as a command that ran out of memory.
    [[noreturn]] void FailInHandler();
    void Quit();

    CReport& m_report;
    CScriptQueues& m_queues;
    std::vector<std::string> m_lines;
    std::size_t m_nNext = 0;
    std::unique_ptr<wxTimer> m_timer;
    std::unique_ptr<wxTimer> m_helpCloser;
    std::unique_ptr<wxTimer> m_insideTimer;
    bool m_bStarted = false;
    bool m_bIdleSeen = false;
    std::size_t m_nActionMark = 0;  // report lines before the latest action
    bool m_bWaiting = false;
    std::chrono::steady_clock::time_point m_waitStart;
};
