/*
 * Saves the C locale name and the global C++ locale, switches both to a decimal-comma locale, and
 * restores them on destruction.
 */
#include "support/DecimalCommaLocale.h"

#include <clocale>
#include <stdexcept>

namespace {
constexpr const char* kLocale = "de_DE.UTF-8";
}

CDecimalCommaLocale::CDecimalCommaLocale() : m_strSavedC(std::setlocale(LC_ALL, nullptr))
{
    try {
        m_savedGlobal = std::locale::global(std::locale(kLocale));
        m_bActive = std::setlocale(LC_ALL, kLocale) != nullptr;
    } catch (const std::runtime_error&) {
        m_bActive = false;
    }
}

CDecimalCommaLocale::~CDecimalCommaLocale()
{
    if (m_bActive)
        std::locale::global(m_savedGlobal);
    std::setlocale(LC_ALL, m_strSavedC.c_str());
}
