/*
 * Implements the Ui for runs without a display. Every message goes to the output stream prefixed
 * with "tavix2: " and is flushed at once; warnings and notices take the same path. A question
 * prints its choices and reads one line, keeping only the first non-blank character, lowered. When
 * input is not interactive, the question is printed with the answer No, and nothing is read.
 */
#include "platform/ConsoleUi.h"

#include <iostream>
#include <string>
#include <unistd.h>

// isatty returns 1 only when standard input is a terminal.
CConsoleUi::CConsoleUi() : CConsoleUi(std::cin, std::cerr, ::isatty(STDIN_FILENO) == 1) {}

CConsoleUi::CConsoleUi(std::istream& in, std::ostream& out, bool interactive)
    : m_in(in), m_out(out), m_bInteractive(interactive)
{
}

void CConsoleUi::ShowMessage(const std::string& text)
{
    m_out << "tavix2: " << text << '\n' << std::flush;
}

void CConsoleUi::ShowWarning(const std::string& text)
{
    ShowMessage(text);
}

void CConsoleUi::ShowNotice(const std::string& text)
{
    ShowMessage(text);
}

char CConsoleUi::Ask(const std::string& text, const char* choices)
{
    m_out << "tavix2: " << text << ' ' << choices << ' ' << std::flush;
    std::string line;
    // End of input or a read error gives 0, which both callers treat as No.
    if (!std::getline(m_in, line))
        return 0;
    const std::size_t first = line.find_first_not_of(" \t");
    // A line that is empty or holds only blanks also gives 0.
    if (first == std::string::npos)
        return 0;
    const char c = line[first];
    // Only ASCII capitals are lowered, so "Yes" gives 'y' and "A" gives 'a'; other characters pass
    // through unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool CConsoleUi::AskYesNo(const std::string& text)
{
    if (!m_bInteractive) {
        m_out << "tavix2: " << text << " (answered No: no terminal)\n" << std::flush;
        return false;
    }
    return Ask(text, "[y/N]") == 'y';
}

Ui::Answer CConsoleUi::AskYesNoAll(const std::string& text)
{
    if (!m_bInteractive) {
        m_out << "tavix2: " << text << " (answered No: no terminal)\n" << std::flush;
        return Answer::No;
    }
    switch (Ask(text, "[y]es/[N]o/[a]ll/[c]ancel")) {
    case 'y': return Answer::Yes;
    case 'a': return Answer::YesToAll;
    case 'c': return Answer::Cancel;
    // Any other answer, including 0, falls back to No, the default shown in capitals.
    default: return Answer::No;
    }
}
