#pragma once
#include <string>
#include <vector>

// Locations the tests need: the real sample files (which must be present), the
// source tree and the built program.
std::string SamplesDir();
std::string SamplePath(const std::string& relative);
std::string SourceDir();
std::string ProgramPath();
// The C3D sample files that hold a trial (every *.c3d but the empty one), sorted.
std::vector<std::string> SampleC3dFiles();

// The names in a directory, sorted.
std::vector<std::string> DirectoryNames(const std::string& dir);

// A fresh directory removed with everything in it when the test ends; one for a
// test's screenshots stays when the test failed, so they can be looked at.
class CTempDir {
public:
    enum class Keep { Never, WhenFailed };
    explicit CTempDir(Keep keep = Keep::Never);
    ~CTempDir();
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const;

private:
    std::string m_path;
    Keep m_keep;
};
