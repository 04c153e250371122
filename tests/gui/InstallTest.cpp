#include "GuiHelpers.h"
#include "GuiSession.h"
#include "XDisplay.h"

#include "support/RunProgram.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <csignal>
#include <sys/wait.h>

// The installed tree: what cmake --install puts where, and that the installed program
// converts and opens its help on its own, with nothing of the build or source tree.
namespace {

using namespace guitest;

std::string PageTitle(const std::string& page)
{
    const std::string html = ReadFileBytes(page);
    const std::size_t begin = html.find("<title>");
    const std::size_t end = html.find("</title>");
    return begin == std::string::npos || end == std::string::npos ? "" : html.substr(begin + 7, end - begin - 7);
}

// The value of a key of the file's [Desktop Entry] group, as written.
std::string EntryValue(const std::string& entry, const std::string& key)
{
    const std::string text = ReadFileBytes(entry);
    const std::size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos)
        return {};
    const std::size_t begin = at + key.size() + 2;
    return text.substr(begin, text.find('\n', begin) - begin);
}

// The program and arguments a launcher runs for an Exec value: the file's escapes are
// undone, the value is split at blanks outside double quotes (inside, a backslash takes
// the next character as it is), %F becomes the files and %% a percent sign.
std::vector<std::string> ExecArguments(const std::string& value, const std::vector<std::string>& files)
{
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            unescaped += value[i];
            continue;
        }
        const char next = value[++i];
        unescaped += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
    }
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < unescaped.size(); ++i) {
        const char c = unescaped[i];
        if (quoted && c == '\\' && i + 1 < unescaped.size()) {
            word += unescaped[++i];
        } else if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    std::vector<std::string> args;
    for (std::string& w : words) {
        if (w == "%F") {
            args.insert(args.end(), files.begin(), files.end());
            continue;
        }
        for (std::size_t at = w.find("%%"); at != std::string::npos; at = w.find("%%", at + 1))
            w.erase(at, 1);
        args.push_back(w);
    }
    return args;
}

// Installed under a prefix off PATH whose name needs quoting in the desktop entry.
TEST(InstallTest, InstalledProgramConvertsAndOpensItsHelp)
{
    CGuiSession s;
    const std::string prefix = s.File("installed tree $HOME 100%");
    const CProgramRun install = RunProgram(TAVIX2_CMAKE_COMMAND, {"--install", TAVIX2_BUILD_DIR, "--prefix", prefix});
    ASSERT_EQ(install.m_nStatus, 0) << install.m_strStdout << install.m_strStderr;
    for (const char* file : {"bin/tavix2", "bin/tavix2-desktop", "share/tavix2/help/tavix2.hhp", "share/tavix2/help/c3d.html",
                             "share/applications/tavix2.desktop", "share/pixmaps/tavix2.xpm"})
        EXPECT_TRUE(fs::exists(prefix + "/" + file)) << file;
    EXPECT_FALSE(fs::exists(prefix + "/bin/tavix2-driven"));

    // The desktop entry passes the checks of the desktop's own tool without a hint, and
    // starts the installed program by its full path.
    const std::string entry = prefix + "/share/applications/tavix2.desktop";
    ASSERT_TRUE(fs::exists(TAVIX2_DESKTOP_FILE_VALIDATE)) << "desktop-file-validate is missing: run scripts/setup";
    const CProgramRun validate = RunProgram(TAVIX2_DESKTOP_FILE_VALIDATE, {entry});
    EXPECT_EQ(validate.m_nStatus, 0);
    EXPECT_EQ(validate.m_strStdout + validate.m_strStderr, "");

    const std::string walk = s.CopySample("c3d/Eb015pi.c3d", "walk.c3d");
    const CProgramRun run = RunProgram(prefix + "/bin/tavix2", {"--convert", walk, s.File("walk.dst")});
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strStderr;
    EXPECT_EQ(ReadFileBytes(s.File("walk.dst")).rfind("#!DST-2.0 Data file created by Tavix2 2.560\r\n", 0), 0u);

    // Started as a launcher starts the entry with the file, F1 in front of the document
    // shows the installed page about C3D files.
    const std::vector<std::string> exec = ExecArguments(EntryValue(entry, "Exec"), {walk});
    ASSERT_EQ(exec, (std::vector<std::string>{prefix + "/bin/tavix2", "--open", walk})) << EntryValue(entry, "Exec");
    const pid_t pid = s.Start({}, std::vector<std::string>(exec.begin() + 1, exec.end()), "installed", exec[0]);
    ASSERT_GT(pid, 0);
    CXDisplay display;
    ASSERT_TRUE(display.IsOpen());
    unsigned long window = 0;
    ASSERT_FALSE(display.WaitForWindow("Kestrova Tavix2", std::chrono::seconds(60), &window).empty());
    ASSERT_TRUE(display.Focus(window));
    ASSERT_TRUE(display.PressKey(XK_F1));
    const std::string help = display.WaitForWindow("Tavix2 Help", std::chrono::seconds(60));
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(help, "Tavix2 Help: " + PageTitle(prefix + "/share/tavix2/help/c3d.html"));
    EXPECT_EQ(PageTitle(prefix + "/share/tavix2/help/c3d.html"), "C3D files");
}

}  // namespace
