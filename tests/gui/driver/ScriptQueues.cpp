/*
 * Hands the queued message-box and pop-up answers out in FIFO order, and turns "dialog" words into
 * a CDialogEntry.
 */
#include "ScriptQueues.h"

std::string CScriptQueues::TakeAnswer()
{
    if (m_answers.empty())
        return {};
    std::string answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

CDialogEntry ParseDialogEntry(const std::vector<std::string>& words)
{
    CDialogEntry entry;
    entry.m_strName = words.size() > 1 ? words[1] : "";
    for (std::size_t i = 2; i < words.size(); ++i) {
        const auto eq = words[i].find('=');
        // A word without '=' sets the button to press, and a later such word replaces an earlier
        // one; words with '=' become name/value pairs in script order.
        if (eq == std::string::npos)
            entry.m_strPress = words[i];
        else
            entry.m_entries.emplace_back(words[i].substr(0, eq), words[i].substr(eq + 1));
    }
    return entry;
}
