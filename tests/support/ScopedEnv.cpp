/*
 * Saves the variable's earlier value, sets the new one, and on destruction restores or unsets it.
 */
#include "support/ScopedEnv.h"

#include <cstdlib>

CScopedEnv::CScopedEnv(const char* name, const std::string& value) : m_strName(name)
{
    const char* old = std::getenv(name);
    // A separate flag keeps unset distinct from set-but-empty.
    m_bHad = old != nullptr;
    if (old)
        m_strOld = old;
    ::setenv(name, value.c_str(), 1);
}

CScopedEnv::~CScopedEnv()
{
    if (m_bHad)
        ::setenv(m_strName.c_str(), m_strOld.c_str(), 1);
    else
        ::unsetenv(m_strName.c_str());
}
