#pragma once
#include <string>

// A temp folder for a test's screenshots: removed when the test passes, kept (and
// named in the test's messages) when it fails, so the pictures can be looked at.
class CShotFolder {
public:
    CShotFolder();
    ~CShotFolder();
    CShotFolder(const CShotFolder&) = delete;
    CShotFolder& operator=(const CShotFolder&) = delete;

    const std::string& Path() const { return m_strPath; }
    std::string File(const std::string& name) const { return m_strPath + "/" + name; }

private:
    std::string m_strPath;
};
