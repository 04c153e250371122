/*
 * Checks how tavixmsg registers itself as a D-Bus activatable service. Started by hand, it writes
 * a user service file under XDG_DATA_HOME, while an installed copy points at its own share
 * directory instead. A bus that searches either directory can then start it on demand to answer a
 * property query. It also checks the exit statuses and messages of refused starts and bad
 * arguments.
 */
#include "BridgeHarness.h"
#include "XmlTags.h"

#include "support/RunProgram.h"
#include "support/ScopedEnv.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const std::string kProgIdCommand =
    "busctl --user get-property com.ksv.TavixMsg /com/ksv/TavixMsg/TXEXPORT "
    "com.ksv.TavixMsg.ClassFactory ProgID";

// Runs the ProgID query on a bus of its own with the default session configuration,
// whose service directories include $XDG_DATA_HOME/dbus-1/services.
CProgramRun ProgIdOnADefaultBus(const std::string& dataHome)
{
    // Set for the launch, so that dbus-run-session and the bus it starts inherit it.
    CScopedEnv data("XDG_DATA_HOME", dataHome);
    return RunProgram(DBUS_RUN_SESSION, {"--", "/bin/sh", "-c", kProgIdCommand});
}

// True while a process runs the program file at path.
bool ProgramRuns(const std::string& path)
{
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::error_code ec;
        // The error_code overload returns an empty path instead of throwing for processes that
        // cannot be read or have already ended.
        if (fs::read_symlink(entry.path() / "exe", ec) == path)
            return true;
    }
    return false;
}

std::string StagedTavixMsg()
{
    return fs::canonical(StageDir()).string() + "/tavixmsg";
}

}  // namespace

TEST(BridgeRegistration, ByHandWithoutADisplayRegistersAndTheBusStartsIt)
{
    CTempDir temp;
    // A directory name with quotes, a backslash and a newline tests how the Exec line is escaped.
    const std::string dir = temp.File("by \"hand\" \\dir\nx");
    fs::create_directories(dir);
    const std::string program = dir + "/tavixmsg";
    fs::copy_file(StagedTavixMsg(), program);
    const std::string dataHome = temp.File("data");

    CScopedEnv data("XDG_DATA_HOME", dataHome);
    const CProgramRun run = RunProgram(program, {});
    EXPECT_EQ(run.m_nStatus, 0) << run.m_strStderr;
    const std::string file = dataHome + "/dbus-1/services/com.ksv.TavixMsg.service";
    EXPECT_EQ(run.m_strStdout, "tavixmsg: registered com.ksv.TavixMsg in " + file + "\n");
    // Inside the quoted Exec path, the expected text writes each quote as two backslashes and a
    // quote, each backslash as four backslashes and the newline as backslash-n, followed by
    // --embedding.
    EXPECT_EQ(ReadFileBytes(file), "[D-BUS Service]\n"
                                   "Name=com.ksv.TavixMsg\n"
                                   "Exec=\"" + temp.Path() + R"(/by \\"hand\\" \\\\dir\nx/tavixmsg" --embedding)" "\n");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));

    // The fresh bus finds the file just written and starts the copied program to answer.
    const CProgramRun query = ProgIdOnADefaultBus(dataHome);
    EXPECT_EQ(query.m_nStatus, 0) << query.m_strStderr;
    EXPECT_EQ(query.m_strStdout, "s \"TXEXPORT\"\n");
    // dbus-run-session ends its bus when the query ends, and the started service has to end with
    // it.
    EXPECT_TRUE(WaitUntil([&] { return !ProgramRuns(program); })) << "the service ends with its bus";

    // A regular file as XDG_DATA_HOME makes creating the services directory fail; this inner
    // setting overrides the outer one for the rest of the test.
    CScopedEnv notADirectory("XDG_DATA_HOME", file);
    const CProgramRun failed = RunProgram(program, {});
    EXPECT_EQ(failed.m_nStatus, 1);
    EXPECT_EQ(failed.m_strStderr, "tavixmsg: cannot write " + file +
                                      "/dbus-1/services/com.ksv.TavixMsg.service: Not a directory\n");
}

TEST(BridgeRegistration, TheInstalledServiceNamesTheInstalledProgram)
{
    CTempDir temp;
    const std::string prefix = temp.File("opt \"tavix\"");
    const CProgramRun install =
        RunProgram(CMAKE_COMMAND, {"--install", BUILD_DIR, "--prefix", prefix, "--component", "bridge"});
    ASSERT_EQ(install.m_nStatus, 0) << install.m_strStderr;
    EXPECT_TRUE(fs::exists(prefix + "/bin/tavixmsg"));
    const std::string contract = ReadFileBytes(prefix + "/share/dbus-1/interfaces/com.ksv.TavixMsg.xml");
    // The installed interface description has to be a byte-for-byte copy of the source one.
    EXPECT_EQ(contract, ReadFileBytes(SourceDir() + "/res/dbus/com.ksv.TavixMsg.xml"));
    EXPECT_EQ(ReadXmlTags(contract).m_strError, "") << "the installed interface file is well-formed XML";
    EXPECT_EQ(ReadFileBytes(prefix + "/share/dbus-1/services/com.ksv.TavixMsg.service"),
              "[D-BUS Service]\nName=com.ksv.TavixMsg\nExec=\"" + temp.Path() +
                  R"(/opt \\"tavix\\"/bin/tavixmsg" --embedding)" "\n");

    // prefix/share acts as the data directory, so the bus finds the installed service file.
    const CProgramRun query = ProgIdOnADefaultBus(prefix + "/share");
    EXPECT_EQ(query.m_nStatus, 0) << query.m_strStderr;
    EXPECT_EQ(query.m_strStdout, "s \"TXEXPORT\"\n");
    EXPECT_TRUE(WaitUntil([&] { return !ProgramRuns(prefix + "/bin/tavixmsg"); }));

    // Started by hand, the installed copy leaves the user's services alone.
    const std::string dataHome = temp.File("data");
    CScopedEnv data("XDG_DATA_HOME", dataHome);
    const CProgramRun byHand = RunProgram(prefix + "/bin/tavixmsg", {});
    EXPECT_EQ(byHand.m_nStatus, 0) << byHand.m_strStderr;
    EXPECT_EQ(byHand.m_strStdout, "tavixmsg: installed; com.ksv.TavixMsg is registered in " + prefix +
                                      "/share/dbus-1/services/com.ksv.TavixMsg.service\n");
    EXPECT_FALSE(fs::exists(dataHome)) << "nothing written under XDG_DATA_HOME";
}

TEST(BridgeRegistration, StartFailuresAndBadArgumentsEndWithAMessage)
{
    CClient client;
    // Holding an instance keeps the service running, so both start cases find the name already
    // owned.
    const std::string held = client.CreateInstance();
    const struct {
        std::vector<std::string> m_arrArgs;
        const char* m_pszBus;  // nullptr: the tests' own bus
        int m_nStatus;
        std::string m_strStderrStart;
    } cases[] = {
        {{"--embedding"}, nullptr, 1, "tavixmsg: com.ksv.TavixMsg is already running\n"},
        {{"--automation"}, nullptr, 1, "tavixmsg: com.ksv.TavixMsg is already running\n"},
        {{"--embedding"}, "unix:path=/nonexistent/bus", 1, "tavixmsg: cannot connect to the session bus: "},
        {{"--idle-timeout=0"}, nullptr, 2, "tavixmsg: --idle-timeout needs a whole number of seconds"},
        {{"--embedding", "--idle-timeout=2s"}, nullptr, 2, "tavixmsg: --idle-timeout needs a whole number"},
        {{"walk.c3d"}, nullptr, 2, "tavixmsg: unknown argument walk.c3d\nusage: tavixmsg\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_arrArgs.back());
        // Emplaced only for the case that names a bus, and destroyed at the end of each iteration.
        std::optional<CScopedEnv> bus;
        if (c.m_pszBus)
            bus.emplace("DBUS_SESSION_BUS_ADDRESS", c.m_pszBus);
        const CProgramRun run = RunProgram(StagedTavixMsg(), c.m_arrArgs);
        EXPECT_EQ(run.m_nStatus, c.m_nStatus);
        // Only the start of stderr is compared, since its tail varies, for example the connection
        // error text.
        EXPECT_EQ(run.m_strStderr.substr(0, c.m_strStderrStart.size()), c.m_strStderrStart) << run.m_strStderr;
        EXPECT_EQ(run.m_strStdout, "");
    }
    client.Release(held);
}
