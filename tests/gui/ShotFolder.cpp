/*
 * Makes a unique temp folder on construction, and deletes it on destruction only when the running
 * test recorded no failure.
 */
#include "ShotFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

CShotFolder::CShotFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tavix2-shots-XXXXXX").string();
    // When mkdtemp fails the path stays empty, so the destructor removes nothing.
    if (::mkdtemp(pattern.data()))
        m_strPath = pattern;
}

CShotFolder::~CShotFolder()
{
    if (!m_strPath.empty() && !::testing::Test::HasFailure())
        std::filesystem::remove_all(m_strPath);
}
