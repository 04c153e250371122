#include "support/TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

std::string SamplesDir()
{
    return TAVIX2_SAMPLES_DIR;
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

CTempDir::CTempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tavix2-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()))
        m_path = pattern;
}

CTempDir::~CTempDir()
{
    if (!m_path.empty()) {
        std::error_code ec;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
}

std::string CTempDir::File(const std::string& name) const
{
    return m_path + "/" + name;
}
