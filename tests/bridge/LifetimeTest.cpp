/*
 * Exercises the bridge service as its clients see it. One process is shared by every connection of
 * the user, and each instance works only from the connection that created it. Connections and the
 * user have caps on held instances, and a connection that leaves the bus drops its instances. The
 * service ends after idling and the next call restarts it, and conversions leave no child
 * processes. CClient connections and ErrorOf, which yields the D-Bus error a call raised and an
 * empty name on success, drive every check.
 */
#include "BridgeHarness.h"

#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

bool IsUnknownObject(const CCallError& error)
{
    return error.m_strName == "org.freedesktop.DBus.Error.UnknownObject";
}

// The processes whose parent is pid.
std::vector<std::string> ChildrenOf(uint32_t pid)
{
    std::vector<std::string> children;
    // A process can end between listing /proc and opening its stat file; getline then fails and
    // the entry is skipped, as are entries that are not processes.
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // pid (comm) state ppid ...; comm may hold blanks, so read after the last ')'.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        std::string state;
        uint32_t ppid = 0;
        // The state letter is kept in the result so that a child left as a zombie (state Z) still
        // shows in the failure message.
        if (rest >> state >> ppid && ppid == pid)
            children.push_back(entry.path().filename().string() + " " + state);
    }
    return children;
}

}  // namespace

TEST(BridgeLifetime, OneProcessServesEveryClientWithInstancesOfTheirOwn)
{
    CClient first, second, stranger;
    const std::string a = first.CreateInstance();
    const std::string b = second.CreateInstance();
    EXPECT_NE(a, b);
    EXPECT_EQ(first.ServicePid(), second.ServicePid());
    first.Set(a, "szDataFile", "/first.c3d");
    second.Set(b, "szDataFile", "/second.c3d");
    EXPECT_EQ(first.Get(a, "szDataFile"), "/first.c3d");
    EXPECT_EQ(second.Get(b, "szDataFile"), "/second.c3d");
    EXPECT_EQ(second.Get(b, "szExportFile"), "");

    // Every call targets a, which only first created; stranger holds nothing and second holds b,
    // so ownership is checked per connection even though all three belong to one user.
    const std::vector<std::function<void()>> foreignCalls = {
        [&] { stranger.Get(a, "szDataFile"); },
        [&] { stranger.Set(a, "szDataFile", "/stolen.c3d"); },
        [&] { stranger.Export(a); },
        [&] { stranger.Release(a); },
        [&] { second.Set(a, "szExportFile", "/stolen.dst"); },
    };
    for (const auto& call : foreignCalls)
        EXPECT_EQ(ErrorOf(call).m_strName, "org.freedesktop.DBus.Error.AccessDenied");
    // The refused Set calls changed nothing.
    EXPECT_EQ(first.Get(a, "szDataFile"), "/first.c3d");
    EXPECT_EQ(first.Get(a, "szExportFile"), "");

    first.Release(a);
    // A released path no longer names an object, so the error changes from AccessDenied to
    // UnknownObject.
    EXPECT_TRUE(IsUnknownObject(ErrorOf([&] { first.Get(a, "szDataFile"); })));
    EXPECT_EQ(second.Get(b, "szDataFile"), "/second.c3d");
    second.Release(b);
}

TEST(BridgeLifetime, AClientThatLeavesTheBusTakesItsInstancesAlong)
{
    CClient staying;
    const std::string kept = staying.CreateInstance();
    std::string gone;
    {
        CClient leaving;
        gone = leaving.CreateInstance();
        leaving.Close();
    }
    // The service learns of the closed connection asynchronously, so the check is polled until the
    // instance is gone.
    EXPECT_TRUE(WaitUntil([&] { return IsUnknownObject(ErrorOf([&] { staying.Introspect(gone); })); }));
    EXPECT_EQ(staying.Get(kept, "szDataFile"), "");
    staying.Release(kept);
}

TEST(BridgeLifetime, AnIdleServiceEndsAndTheNextCallStartsItAgain)
{
    CClient client;
    std::string path = client.CreateInstance();
    const uint32_t pid = client.ServicePid();
    // Twice the idle time with an instance held: the service must stay.
    std::this_thread::sleep_for(std::chrono::seconds(4));
    EXPECT_TRUE(client.ServiceRuns());
    EXPECT_EQ(client.ServicePid(), pid);
    client.Release(path);

    // With no instance held the service ends: its bus name and then its process must both go, and
    // kill(pid, 0) fails once the process no longer exists.
    EXPECT_TRUE(WaitUntil([&] { return !client.ServiceRuns(); }));
    EXPECT_TRUE(WaitUntil([&] { return ::kill(static_cast<pid_t>(pid), 0) != 0; })) << "the process ended";
    // Bus activation starts a fresh process, hence a different pid.
    path = client.CreateInstance();
    EXPECT_TRUE(client.ServiceRuns());
    EXPECT_NE(client.ServicePid(), pid);
    client.Release(path);
}

// A hundred tries, each a client calling just as the service's idle second runs out,
// spread over ten buses of their own so that they take seconds, not minutes.
TEST(BridgeLifetime, AClientCallingJustAsTheServiceGoesIsServed)
{
    SetStageTavix2(CStageTavix2::Stub);
    CTempDir dir;
    constexpr int kWorkers = 10, kTries = 10;
    std::vector<std::unique_ptr<CProgramProcess>> workers;
    // Each worker runs the late client under dbus-run-session with LATE_SESSION_CONF, passing its
    // index, the worker and try counts, the README command and the shared directory.
    for (int w = 0; w < kWorkers; ++w)
        workers.push_back(std::make_unique<CProgramProcess>(
            DBUS_RUN_SESSION, std::vector<std::string>{"--config-file=" LATE_SESSION_CONF, "--", LATE_CLIENT,
                                                       std::to_string(w), std::to_string(kWorkers),
                                                       std::to_string(kTries), ReadmePythonClient(), dir.Path()}));
    for (auto& worker : workers) {
        const CProgramRun run = worker->Wait();
        EXPECT_EQ(run.m_nStatus, 0) << run.m_strStdout << run.m_strStderr;
        // The expected text holds the try count, so it has to follow kTries.
        EXPECT_NE(run.m_strStdout.find("tries 10 failed 0\n"), std::string::npos) << run.m_strStdout;
    }
    // Each try's export was answered once its conversion started; wait for them all, so
    // that none writes its record into the next test's stage.
    EXPECT_EQ(WaitForStubRecords(kWorkers * kTries).size(), std::size_t{kWorkers * kTries});
}

TEST(BridgeLifetime, ExportsLeaveNoChildProcessBehind)
{
    SetStageTavix2(CStageTavix2::Stub);
    CClient client;
    const std::string path = client.CreateInstanceFor("/a.c3d", "/a.dst");
    for (int i = 0; i < 3; ++i)
        client.Export(path);
    EXPECT_EQ(WaitForStubRecords(3).size(), 3u);
    const uint32_t pid = client.ServicePid();
    // ChildrenOf lists every process whose parent is the service, so conversion children that
    // exited but were not reaped also count.
    EXPECT_TRUE(WaitUntil([&] { return ChildrenOf(pid).empty(); }))
        << "left: " << testing::PrintToString(ChildrenOf(pid));
    client.Release(path);
}

TEST(BridgeLifetime, AClientHoldsAtMost64Instances)
{
    CClient greedy, other;
    std::vector<std::string> held;
    for (int i = 0; i < 64; ++i)
        held.push_back(greedy.CreateInstance());
    // The 65th creation on one connection is refused, while another connection can still create.
    EXPECT_EQ(ErrorOf([&] { greedy.CreateInstance(); }).m_strName,
              "org.freedesktop.DBus.Error.LimitsExceeded");
    const std::string others = other.CreateInstance();
    std::set<std::string> given(held.begin(), held.end());
    given.insert(others);
    greedy.Release(held.back());
    // Releasing one frees a slot, but the new path has to differ from all 65 handed out so far.
    held.back() = greedy.CreateInstance();
    EXPECT_EQ(given.count(held.back()), 0u) << "a number is never given out twice";
    for (const std::string& path : held)
        greedy.Release(path);
    other.Release(others);
}

TEST(BridgeLifetime, TheUserHoldsAtMost256InstancesOverAllItsConnections)
{
    std::vector<std::unique_ptr<CClient>> clients;
    std::string first;
    // Four connections of 64 each reach the user's cap of 256 without any one of them passing its
    // own cap.
    for (int c = 0; c < 4; ++c) {
        clients.push_back(std::make_unique<CClient>());
        for (int i = 0; i < 64; ++i) {
            const std::string path = clients.back()->CreateInstance();
            if (first.empty())
                first = path;
        }
    }
    CClient latecomer;
    const CCallError refused = ErrorOf([&] { latecomer.CreateInstance(); });
    EXPECT_EQ(refused.m_strName, "org.freedesktop.DBus.Error.LimitsExceeded");
    EXPECT_EQ(refused.m_strMessage, "A user may hold at most 256 instances");

    clients.front()->Release(first);
    // One release admits exactly one more creation, even from another connection.
    const std::string admitted = latecomer.CreateInstance();
    EXPECT_EQ(ErrorOf([&] { latecomer.CreateInstance(); }).m_strName, "org.freedesktop.DBus.Error.LimitsExceeded");
    clients.pop_back();  // a connection that leaves frees its 64
    // Destroying the last client closes its connection; freeing its 64 is asynchronous, so a
    // create-and-release probe is retried until it succeeds.
    EXPECT_TRUE(WaitUntil([&] { return ErrorOf([&] { latecomer.Release(latecomer.CreateInstance()); }).m_strName.empty(); }));
    latecomer.Release(admitted);
}

TEST(BridgeLifetime, AnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as another user needs root";
    const pid_t child = ::fork();
    if (child == 0) {
        // The forked child reports only through its exit status, read by the parent below, and
        // ends with _exit so none of the test runner's cleanup runs in the child.
        int status = 3;
        // Group before user, since once the uid is no longer root setgid would be refused; status
        // stays 3 if either call fails.
        if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
            try {
                CClient nobody;
                const CCallError error = ErrorOf([&] { nobody.CreateInstance(); });
                status = error.m_strName == "org.freedesktop.DBus.Error.AccessDenied" ? 0 : 1;
            } catch (const sdbus::Error&) {
                status = 2;
            }
        }
        ::_exit(status);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: created, 2: no connection, 3: could not change user";
}
