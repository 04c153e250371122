#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

// The answers a script queues for what the program asks next, taken in order.

// "file PATH [FILTER]", "file -" for Cancel, or "file real" for the toolkit's own
// dialog, left to the person (the test's keys) to answer.
struct CFileAnswer {
    std::string m_strPath;
    int m_nFilterIndex = 0;  // 0 keeps the filter the dialog offered
    bool m_bCancel = false;
    bool m_bReal = false;
};

// "dialog NAME [control=value | click=BUTTON | activate=ROW | page=N]... [PRESS]"
struct CDialogEntry {
    std::string m_strName;
    std::vector<std::pair<std::string, std::string>> m_entries;
    std::string m_strPress = "ok";  // ok, cancel, esc, close or help
};

struct CScriptQueues {
    std::deque<std::string> m_answers;  // message boxes and pop-up menus
    std::deque<CFileAnswer> m_files;
    std::deque<CDialogEntry> m_dialogs;
    int m_nRealPrints = 0;  // prints still to go through the real print path
    int m_nRealWebPages = 0;  // web pages still to go to the desktop's browser

    // The next answer, or "" when none is queued.
    std::string TakeAnswer();
};

// Parses the words after "dialog".
CDialogEntry ParseDialogEntry(const std::vector<std::string>& words);
