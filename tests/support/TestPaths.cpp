/*
 * Resolves the build-time locations of samples, sources and program, and lists directory contents
 * in sorted order. CTempDir makes a unique directory with mkdtemp and removes it in its
 * destructor, unless it was asked to keep it and the running gtest test has failed.
 */
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

// Lexically clean, as conversion mode hands paths on, so tests can compare them.
std::string SamplesDir()
{
    return std::filesystem::path(TAVIX2_SAMPLES_DIR).lexically_normal().string();
}

std::string SamplePath(const std::string& relative)
{
    return SamplesDir() + "/" + relative;
}

std::string SourceDir()
{
    return TAVIX2_SOURCE_DIR;
}

std::string ProgramPath()
{
    return TAVIX2_PROGRAM;
}

std::vector<std::string> SampleC3dFiles()
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(SamplePath("c3d"))) {
        std::string ext = entry.path().extension().string();
        // Lowercasing the extension lets ".C3D" match as well as ".c3d".
        for (char& c : ext)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".c3d" && entry.path().filename() != "Empty.c3d")
            files.push_back(entry.path().string());
    }
    // directory_iterator gives no set order, so sorting keeps the list stable between runs.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> DirectoryNames(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

CTempDir::CTempDir(Keep keep) : m_keep(keep)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tavix2-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place; on failure m_path stays empty and the destructor
    // removes nothing.
    if (::mkdtemp(pattern.data()))
        m_path = pattern;
}

CTempDir::~CTempDir()
{
    if (!m_path.empty() && !(m_keep == Keep::WhenFailed && ::testing::Test::HasFailure())) {
        std::error_code ec;
        // Owner permissions are added back first so remove_all can enter directories a test made
        // read-only; errors are swallowed through ec.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
}

std::string CTempDir::File(const std::string& name) const
{
    return m_path + "/" + name;
}
