// The output file an export writes: which old files it may replace, for an ordinary user
// and for root, and what it does with the temporary files killed exports left behind.
#include "platform/OutputFile.h"

#include "support/RunProgram.h"
#include "support/ScopedEnv.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t kOrdinaryUser = 65534;

bool IsRoot()
{
    return ::geteuid() == 0;
}

enum class As { OrdinaryUser, Root };

// tavix2 with its arguments, run by an ordinary user (uid 65534 when the test runs as
// root, else the user running the test) or by root; a file-size limit in bytes makes
// every write past it fail as on a full disk.
std::vector<std::string> Command(As who, const std::vector<std::string>& args, long fileSizeLimit = 0)
{
    std::vector<std::string> command;
    if (fileSizeLimit > 0)
        command = {"/usr/bin/prlimit", "--fsize=" + std::to_string(fileSizeLimit)};
    if (who == As::OrdinaryUser && IsRoot())
        command.insert(command.end(), {"/usr/bin/setpriv", "--reuid=" + std::to_string(kOrdinaryUser),
                                       "--regid=" + std::to_string(kOrdinaryUser), "--clear-groups"});
    command.push_back(ProgramPath());
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

CProgramProcess Start(const std::vector<std::string>& command, const std::string& typed)
{
    return CProgramProcess(command[0], {command.begin() + 1, command.end()}, {}, typed);
}

// A folder "work" that the ordinary user owns, inside one everybody can reach, and the
// settings of the runs in a folder of that user beside it.
class CUserArea {
public:
    CUserArea()
        : m_configHome("XDG_CONFIG_HOME", m_root.File("config/home")),
          m_configDirs("XDG_CONFIG_DIRS", m_root.File("config/etc"))
    {
        ::chmod(m_root.Path().c_str(), 0755);
        for (const char* dir : {"work", "config", "config/home", "config/etc"}) {
            std::filesystem::create_directory(m_root.File(dir));
            GiveToUser(m_root.File(dir));
        }
    }
    ~CUserArea() { ::chmod(Work().c_str(), 0755); }
    CUserArea(const CUserArea&) = delete;
    CUserArea& operator=(const CUserArea&) = delete;

    std::string Work() const { return m_root.File("work"); }
    std::string File(const std::string& name) const { return Work() + "/" + name; }
    void GiveToUser(const std::string& path) const
    {
        if (IsRoot())
            ::lchown(path.c_str(), kOrdinaryUser, kOrdinaryUser);
    }

private:
    CTempDir m_root;
    CScopedEnv m_configHome;
    CScopedEnv m_configDirs;
};

struct PermissionCase {
    const char* name;
    As who;
    mode_t folderMode;
    mode_t fileMode;     // of the old output; 0: there is none
    bool fileOfRoot;     // the old output belongs to root, not to the user
    long fileSizeLimit;  // 0: none
    bool replaced;       // else refused: status 1 and the old file as it was
};

void PrintTo(const PermissionCase& c, std::ostream* os)
{
    *os << c.name;
}

const PermissionCase kPermissionCases[] = {
    {"WritableFile", As::OrdinaryUser, 0755, 0644, false, 0, true},
    {"ReadOnlyFile", As::OrdinaryUser, 0755, 0444, false, 0, false},
    {"ReadOnlyFileAsRoot", As::Root, 0755, 0444, false, 0, false},
    {"FileOfAnotherUser", As::OrdinaryUser, 0755, 0644, true, 0, false},
    {"WritableFileInReadOnlyFolderOnAFullDisk", As::OrdinaryUser, 0555, 0644, false, 36864, false},
    {"NewFileInReadOnlyFolder", As::OrdinaryUser, 0555, 0, false, 0, false},
    {"WritableFileInReadOnlyFolderAsRoot", As::Root, 0555, 0644, false, 0, true},
};

class OutputPermissionTest : public ::testing::TestWithParam<PermissionCase> {};

TEST_P(OutputPermissionTest, OldFileIsReplacedWholeOrRefusedUntouched)
{
    const PermissionCase& c = GetParam();
    if ((c.who == As::Root || c.fileOfRoot) && !IsRoot())
        GTEST_SKIP() << "acting as root needs root";
    CUserArea area;
    const std::string data = area.File("walk.c3d");
    std::filesystem::copy_file(SamplePath("c3d/Eb015pi.c3d"), data);
    const std::string output = area.File("walk.dst");
    const std::string old = "old content\r\n";
    if (c.fileMode != 0) {
        WriteFileBytes(output, old);
        ::chmod(output.c_str(), c.fileMode);
        if (!c.fileOfRoot)
            area.GiveToUser(output);
    }
    struct stat before {};
    ::stat(output.c_str(), &before);
    ::chmod(area.Work().c_str(), c.folderMode);

    // Yes at the overwrite question.
    const CProgramRun run = Start(Command(c.who, {"--convert", data, output}, c.fileSizeLimit), "y\n").Wait();
    ::chmod(area.Work().c_str(), 0755);

    const std::string said = run.m_strStdout + run.m_strStderr;
    if (c.fileMode != 0) {
        EXPECT_NE(said.find("The File " + output + " already exists."), std::string::npos) << said;
    }
    if (c.replaced) {
        EXPECT_EQ(run.m_nStatus, 0) << said;
        EXPECT_EQ(ReadFileBytes(output).rfind("#!DST-2.0 ", 0), 0u);
    } else {
        EXPECT_EQ(run.m_nStatus, 1);
        EXPECT_NE(said.find("Access to " + output + " was denied."), std::string::npos) << said;
        EXPECT_EQ(std::filesystem::exists(output), c.fileMode != 0);
    }
    if (c.fileMode != 0 && !c.replaced) {
        struct stat after {};
        ASSERT_EQ(::stat(output.c_str(), &after), 0);
        EXPECT_EQ(ReadFileBytes(output), old);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
    }
    const std::vector<std::string> left = std::filesystem::exists(output) ? std::vector<std::string>{"walk.c3d", "walk.dst"}
                                                                          : std::vector<std::string>{"walk.c3d"};
    EXPECT_EQ(DirectoryNames(area.Work()), left) << "nothing is left beside the output";
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputPermissionTest, ::testing::ValuesIn(kPermissionCases),
                         testing::PrintToStringParamName());

// The number of a process that has ended.
pid_t EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// What lies beside walk.dst before an export to it. make puts it at path and returns a
// descriptor to hold open (a lock) while the export runs, or -1.
struct LeftoverCase {
    const char* name;
    std::function<int(const std::string& path)> make;
    std::string title;  // the name after "." and before the random part; {dead}: an ended process
    bool removed;
};

void PrintTo(const LeftoverCase& c, std::ostream* os)
{
    *os << c.name;
}

int PlainFile(const std::string& path)
{
    WriteFileBytes(path, "partial");
    return -1;
}

int LockedFile(const std::string& path)
{
    PlainFile(path);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ::flock(fd, LOCK_EX);
    return fd;
}

const LeftoverCase kLeftoverCases[] = {
    {"EndedWritersFile", PlainFile, "walk.dst.{dead}.k3Xq9Z", true},
    {"RunningWritersFile", PlainFile, "walk.dst.{self}.k3Xq9Z", false},
    {"FileLockedByAWriterElsewhere", LockedFile, "walk.dst.{dead}.k3Xq9Z", false},
    {"AnotherOutputsFile", PlainFile, "walk.txt.{dead}.k3Xq9Z", false},
    {"NameWithoutAWriter", PlainFile, "walk.dst.k3Xq9Z", false},
    {"ShortRandomPart", PlainFile, "walk.dst.{dead}.k3Xq9", false},
    {"LongerName", PlainFile, "walk.dst.{dead}.k3Xq9Z.bak", false},
    {"WriterWithALeadingZero", PlainFile, "walk.dst.0{dead}.k3Xq9Z", false},
    {"WriterThatIsNoNumber", PlainFile, "walk.dst.12a.k3Xq9Z", false},
    {"Folder", [](const std::string& path) { std::filesystem::create_directory(path); return -1; },
     "walk.dst.{dead}.k3Xq9Z", false},
    {"LinkToAFile",
     [](const std::string& path) {
         PlainFile(path + "-target");
         std::filesystem::create_symlink(path + "-target", path);
         return -1;
     },
     "walk.dst.{dead}.k3Xq9Z", false},
    {"Fifo", [](const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0 ? -1 : -2; },
     "walk.dst.{dead}.k3Xq9Z", false},
};

class OutputLeftoverTest : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(OutputLeftoverTest, ExportRemovesOnlyWhatEndedWritersLeft)
{
    const LeftoverCase& c = GetParam();
    CTempDir dir;
    std::string name = "." + c.title;
    for (const auto& [mark, pid] : {std::pair{"{dead}", EndedProcess()}, std::pair{"{self}", ::getpid()}})
        if (const std::size_t at = name.find(mark); at != std::string::npos)
            name.replace(at, std::string(mark).size(), std::to_string(pid));
    const std::string path = dir.File(name);
    const int held = c.make(path);
    ASSERT_NE(held, -2);
    const std::vector<std::string> before = DirectoryNames(dir.Path());

    COutputFileSink sink;
    ASSERT_EQ(sink.Open(dir.File("walk.dst")), 0);
    sink.Write("new\n");
    EXPECT_EQ(sink.Commit(), 0);
    if (held >= 0)
        ::close(held);

    std::vector<std::string> expected = before;
    if (c.removed)
        std::erase(expected, name);
    expected.push_back("walk.dst");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(DirectoryNames(dir.Path()), expected);
    EXPECT_EQ(ReadFileBytes(dir.File("walk.dst")), "new\r\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputLeftoverTest, ::testing::ValuesIn(kLeftoverCases),
                         testing::PrintToStringParamName());

TEST(OutputLeftoverTest, FileOfAnotherUserIsKept)
{
    if (!IsRoot())
        GTEST_SKIP() << "a file of another user needs root to make";
    CTempDir dir;
    const std::string leftover = dir.File(".walk.dst." + std::to_string(EndedProcess()) + ".k3Xq9Z");
    PlainFile(leftover);
    ::chown(leftover.c_str(), kOrdinaryUser, kOrdinaryUser);
    COutputFileSink sink;
    ASSERT_EQ(sink.Open(dir.File("walk.dst")), 0);
    EXPECT_EQ(sink.Commit(), 0);
    EXPECT_TRUE(std::filesystem::exists(leftover));
}

// A writer on another machine sees a process number that means nothing there; the lock
// is what keeps its file from that machine's exports.
TEST(OutputLeftoverTest, TemporaryFileIsLockedWhileItIsWritten)
{
    CTempDir dir;
    COutputFileSink sink;
    ASSERT_EQ(sink.Open(dir.File("walk.dst")), 0);
    sink.Write("part\n");
    const std::vector<std::string> names = DirectoryNames(dir.Path());
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind(".walk.dst." + std::to_string(::getpid()) + ".", 0), 0u) << names[0];
    const int fd = ::open(dir.File(names[0]).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(errno, EWOULDBLOCK);
    ::close(fd);
    EXPECT_EQ(sink.Commit(), 0);
}

// A device is written directly; its first failed write is kept and Commit reports it.
TEST(OutputFileSink, WriteFailureIsRemembered)
{
    COutputFileSink sink;
    ASSERT_EQ(sink.Open("/dev/full"), 0);
    for (int i = 0; i < 20000; ++i)
        sink.Write("0123456789\n");
    EXPECT_TRUE(sink.Failed());
    EXPECT_EQ(sink.Error(), ENOSPC);
    EXPECT_EQ(sink.Commit(), ENOSPC);
}

TEST(OutputFileSink, OpenFailureGivesErrno)
{
    CTempDir dir;
    COutputFileSink sink;
    EXPECT_EQ(sink.Open(dir.File("missing/out.txt")), ENOENT);
}

// A file the program keeps is replaced whatever stands at its name, and gets the mode
// asked for whatever the umask or the old file's mode; a link stays and leads to it.
TEST(ReplaceFile, ReplacesWhatStandsAtTheNameWithTheModeAsked)
{
    const struct {
        const char* name;
        std::function<void(const std::string& path)> make;
        std::vector<std::string> names;  // in the folder afterwards
    } cases[] = {
        {"Missing", [](const std::string&) {}, {"keep.conf"}},
        {"ReadOnlyFile",
         [](const std::string& path) {
             WriteFileBytes(path, "old");
             ::chmod(path.c_str(), 0400);
         },
         {"keep.conf"}},
        {"Fifo", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }, {"keep.conf"}},
        {"LinkToAFile",
         [](const std::string& path) {
             WriteFileBytes(path + "-target", "old");
             std::filesystem::create_symlink("keep.conf-target", path);
         },
         {"keep.conf", "keep.conf-target"}},
        {"EndedWritersLeftover",
         [](const std::string& path) {
             PlainFile(path.substr(0, path.rfind('/') + 1) + ".keep.conf." + std::to_string(EndedProcess()) +
                       ".k3Xq9Z");
         },
         {"keep.conf"}},
    };
    const mode_t umask = ::umask(077);
    for (const auto& c : cases) {
        CTempDir dir;
        const std::string path = dir.File("keep.conf");
        c.make(path);
        EXPECT_EQ(ReplaceFile(path, "new\n", 0644), 0) << c.name;
        const std::string target = std::filesystem::canonical(path).string();
        EXPECT_EQ(ReadFileBytes(target), "new\n") << c.name;
        struct stat st {};
        EXPECT_EQ(::stat(target.c_str(), &st), 0) << c.name;
        EXPECT_EQ(st.st_mode & 07777, 0644u) << c.name;
        EXPECT_EQ(DirectoryNames(dir.Path()), c.names) << c.name;
    }
    ::umask(umask);
}

TEST(ReplaceFile, FailureLeavesNothingBehind)
{
    CTempDir dir;
    EXPECT_EQ(ReplaceFile(dir.File("missing/keep.conf"), "new", 0644), ENOENT);
    WriteFileBytes(dir.File("plain"), "old");
    EXPECT_EQ(ReplaceFile(dir.File("plain/keep.conf"), "new", 0644), ENOTDIR);
    // A write past the file-size limit fails as on a full disk; the old file stays.
    WriteFileBytes(dir.File("keep.conf"), "old");
    rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{2, limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int error = ReplaceFile(dir.File("keep.conf"), "new text", 0644);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(ReadFileBytes(dir.File("keep.conf")), "old");
    EXPECT_EQ(DirectoryNames(dir.Path()), (std::vector<std::string>{"keep.conf", "plain"}));
}

}  // namespace
