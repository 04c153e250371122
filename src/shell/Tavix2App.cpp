#include "shell/Tavix2App.h"

#include "base/CommaList.h"
#include "base/Ui.h"
#include "platform/LocalClock.h"
#include "platform/SettingsStore.h"
#include "platform/UserDirs.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kRecentFileCount = 9;
constexpr std::size_t kMaxRecentFilesShown = 12;
constexpr const char* kRecentSection = "Recent File List";

// One line of the log: a CR or LF inside the message (a file name may hold them) is
// written as a blank so it cannot forge further lines; the line ends in CR LF.
std::string LogLineBytes(const std::string& message)
{
    std::string bytes = message;
    for (char& c : bytes)
        if (c == '\r' || c == '\n')
            c = ' ';
    return bytes + "\r\n";
}

}  // namespace

CTavix2App::CTavix2App(Ui& ui)
    : m_arrDelimiters{",", " ", "\t"}, m_arrDelimiterNames(kDelimiterNames.begin(), kDelimiterNames.end()), m_ui(ui), m_clock(LocalToday)
{
}

void CTavix2App::LogMessage(const std::string& message, bool showBox, bool writeLog)
{
    if (showBox)
        m_ui.ShowMessage(message);
    if (!writeLog || m_bLog == 0)
        return;
    const int fd = ::open(m_strLogFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0)
        return;
    // One write call, so lines of two running programs never interleave.
    const std::string bytes = LogLineBytes(message);
    while (::write(fd, bytes.data(), bytes.size()) < 0 && errno == EINTR) {}
    ::close(fd);
}

void CTavix2App::ShowMessage(const std::string& text)
{
    m_ui.ShowMessage(text);
}

void CTavix2App::ShowNotice(const std::string& text)
{
    m_ui.ShowNotice(text);
}

void CTavix2App::ParseCommaList(const std::string& text, std::vector<std::string>& parts)
{
    SplitCommaList(text, parts);
}

void CTavix2App::GetRecentFiles(std::vector<std::string>& files) const
{
    files.clear();
    for (const std::string& path : m_recentFiles) {
        if (path.empty() || files.size() == kMaxRecentFilesShown)
            break;
        files.push_back(path);
    }
}

void CTavix2App::LoadRecentFiles()
{
    const CSettingsStore store = CSettingsStore::OpenUser();
    m_recentFiles.clear();
    // The list ends at its first empty entry, for the File menu as for the drop-down.
    for (int i = 1; i <= kRecentFileCount; ++i) {
        std::string path = store.GetString(kRecentSection, "File" + std::to_string(i));
        if (path.empty())
            break;
        m_recentFiles.push_back(std::move(path));
    }
}

void CTavix2App::SaveRecentFiles() const
{
    CSettingsStore store = CSettingsStore::OpenUser();
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const std::size_t index = static_cast<std::size_t>(i - 1);
        store.WriteString(kRecentSection, "File" + std::to_string(i),
                          index < m_recentFiles.size() ? m_recentFiles[index] : std::string());
    }
    store.Save();
}

void CTavix2App::RegisterExePath()
{
    const std::string dir = GetProgramDir();
    if (dir.empty())
        return;
    CSettingsStore store(GetMachineSettingsPath());
    store.WriteString("", "Exe", dir + "tavix2");
    store.Save();
}
