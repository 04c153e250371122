#pragma once
#include <wx/timer.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What the test hook's two halves (the script runner and the dialog driver) share.
namespace testhook {

struct CDialogEntry {
    std::string m_strName;
    std::vector<std::pair<std::string, std::string>> m_values;
    std::string m_strPress;
};

struct CHookState {
    std::vector<std::string> m_lines;
    std::size_t m_nNext = 0;
    std::deque<std::string> m_answers;
    std::deque<std::pair<std::string, int>> m_files;
    std::deque<CDialogEntry> m_dialogs;
    int m_nWaitTicks = 0;
    bool m_bBusy = false;
    std::unique_ptr<wxTimer> m_timer;
    std::unique_ptr<wxTimer> m_helpCloser;
};

CHookState& State();
CDialogEntry ParseDialog(const std::vector<std::string>& words);

}  // namespace testhook
