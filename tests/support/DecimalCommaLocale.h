#pragma once
#include <locale>
#include <string>

// Switches the C and C++ locales to de_DE.UTF-8 (decimal comma) for the scope and
// restores both afterwards, also when an assertion ends the test early.
class CDecimalCommaLocale {
public:
    CDecimalCommaLocale();
    ~CDecimalCommaLocale();
    CDecimalCommaLocale(const CDecimalCommaLocale&) = delete;
    CDecimalCommaLocale& operator=(const CDecimalCommaLocale&) = delete;

    // False when the locale is not installed; tests then fail rather than skip.
    bool Active() const { return m_bActive; }

private:
    std::string m_strSavedC;
    std::locale m_savedGlobal;
    bool m_bActive = false;
};
