#include "BridgeHarness.h"

#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <sched.h>

namespace {

constexpr const char* kExportInterface = "com.ksv.TavixMsg.TXExport";
constexpr const char* kPropertiesInterface = "org.freedesktop.DBus.Properties";

// A client connection whose calls do not wait: it sends them in the order made, and
// its own thread records each answer as it arrives.
class CAsyncClient {
public:
    struct CAnswer {
        std::string m_strTag;
        std::string m_strError;  // the error name, "" for success
        std::string m_strValue;  // what a Get or CreateInstance returned
    };

    CAsyncClient() : m_bus(sdbus::createSessionBusConnection()) { m_bus->enterEventLoopAsync(); }
    ~CAsyncClient() { Close(); }

    // A new instance, waited for.
    std::string CreateInstance()
    {
        const std::size_t answered = Answers().size();
        Call("create", "/com/ksv/TavixMsg/TXEXPORT", "com.ksv.TavixMsg.ClassFactory", "CreateInstance",
             [](sdbus::AsyncMethodInvoker& call, auto done) {
                 call.uponReplyInvoke([done](const sdbus::Error* e, sdbus::ObjectPath path) { done(e, path); });
             });
        WaitForAnswers(answered + 1);
        return Answers().back().m_strValue;
    }
    void Set(const std::string& tag, const std::string& path, const char* property, const std::string& value)
    {
        Call(tag, path, kPropertiesInterface, "Set", [&](sdbus::AsyncMethodInvoker& call, auto done) {
            call.withArguments(std::string(kExportInterface), std::string(property), sdbus::Variant(value))
                .uponReplyInvoke([done](const sdbus::Error* e) { done(e, ""); });
        });
    }
    void Get(const std::string& tag, const std::string& path, const char* property)
    {
        Call(tag, path, kPropertiesInterface, "Get", [&](sdbus::AsyncMethodInvoker& call, auto done) {
            call.withArguments(std::string(kExportInterface), std::string(property))
                .uponReplyInvoke([done](const sdbus::Error* e, sdbus::Variant v) {
                    done(e, e ? std::string() : v.get<std::string>());
                });
        });
    }
    void Export(const std::string& tag, const std::string& path) { Plain(tag, path, kExportInterface, "Export"); }
    void Release(const std::string& tag, const std::string& path)
    {
        Plain(tag, path, "com.ksv.TavixMsg.Instance", "Release");
    }

    std::vector<CAnswer> Answers() const
    {
        std::lock_guard lock(m_mutex);
        return m_arrAnswers;
    }
    // The tags of the answers whose tag starts with prefix, in arrival order.
    std::vector<std::string> AnsweredTags(const std::string& prefix) const
    {
        std::vector<std::string> tags;
        for (const CAnswer& answer : Answers())
            if (answer.m_strTag.rfind(prefix, 0) == 0)
                tags.push_back(answer.m_strTag);
        return tags;
    }
    bool WaitForAnswers(std::size_t count) const
    {
        return WaitUntil([&] { return Answers().size() >= count; });
    }
    // Leaves the bus, as a client that exits does.
    void Close()
    {
        if (!m_bus)
            return;
        m_bus->leaveEventLoop();
        m_proxies.clear();
        m_bus.reset();
    }

private:
    template <typename Send>
    void Call(const std::string& tag, const std::string& path, const char* interface, const char* method, Send send)
    {
        auto done = [this, tag](const sdbus::Error* error, const std::string& value) {
            std::lock_guard lock(m_mutex);
            m_arrAnswers.push_back({tag, error ? error->getName() : std::string(), value});
        };
        auto& proxy = m_proxies[path];
        if (!proxy)
            proxy = sdbus::createProxy(*m_bus, "com.ksv.TavixMsg", path);
        sdbus::AsyncMethodInvoker call = proxy->callMethodAsync(method).onInterface(interface);
        send(call, done);
    }
    void Plain(const std::string& tag, const std::string& path, const char* interface, const char* method)
    {
        Call(tag, path, interface, method, [](sdbus::AsyncMethodInvoker& call, auto done) {
            call.uponReplyInvoke([done](const sdbus::Error* e) { done(e, ""); });
        });
    }

    std::unique_ptr<sdbus::IConnection> m_bus;
    std::map<std::string, std::unique_ptr<sdbus::IProxy>> m_proxies;
    mutable std::mutex m_mutex;
    std::vector<CAnswer> m_arrAnswers;
};

// The staged tavixmsg serving the tests' bus, started here on the first `count`
// processors this test may use (the first of them when it may use fewer), behind a
// blocking stub. Every stub is let go and the service ended when the object goes.
class CServiceOnProcessors {
public:
    explicit CServiceOnProcessors(std::size_t count)
    {
        CClient bus;
        EXPECT_TRUE(WaitUntil([&] { return !bus.ServiceRuns(); })) << "an earlier service is still there";
        SetStageTavix2(CStageTavix2::BlockingStub);
        cpu_set_t all, some;
        CPU_ZERO(&some);
        ::sched_getaffinity(0, sizeof all, &all);
        for (int cpu = 0; cpu < CPU_SETSIZE && m_nProcessors < count; ++cpu)
            if (CPU_ISSET(cpu, &all)) {
                CPU_SET(cpu, &some);
                ++m_nProcessors;
            }
        // The child inherits the mask of the thread that starts it.
        ::sched_setaffinity(0, sizeof some, &some);
        m_process = std::make_unique<CProgramProcess>(StageDir() + "/tavixmsg",
                                                      std::vector<std::string>{"--embedding", "--idle-timeout=2"});
        ::sched_setaffinity(0, sizeof all, &all);
        EXPECT_TRUE(WaitUntil([&] { return bus.ServiceRuns(); }));
    }
    ~CServiceOnProcessors()
    {
        ReleaseStub(0);
        m_process.reset();
        CClient bus;
        EXPECT_TRUE(WaitUntil([&] { return !bus.ServiceRuns(); }));
    }
    std::size_t Processors() const { return m_nProcessors; }

private:
    std::size_t m_nProcessors = 0;
    std::unique_ptr<CProgramProcess> m_process;
};

// The index of each stub run, from its data name /q/<index>.c3d, in pid order.
std::map<int, int> RunIndexes()
{
    std::map<int, int> indexes;
    for (const CStubRun& run : StubRuns())
        indexes[run.m_nPid] = std::stoi(run.m_arrArgs.at(1).substr(3));
    return indexes;
}

// Lets one running stub that has not been let go yet end; the index of the run that
// starts in its place, or -1 when none does.
int LetOneEnd(std::set<int>& released)
{
    const std::map<int, int> before = RunIndexes();
    const auto running = std::find_if(before.begin(), before.end(),
                                      [&](const auto& run) { return released.count(run.first) == 0; });
    if (running == before.end())
        return -1;
    released.insert(running->first);
    ReleaseStub(running->first);
    if (!WaitUntil([&] { return RunIndexes().size() > before.size(); }))
        return -1;
    std::map<int, int> now = RunIndexes();
    for (const auto& [pid, index] : before)
        now.erase(pid);
    return now.size() == 1 ? now.begin()->second : -1;
}

std::vector<std::string> Tags(const std::string& prefix, int first, int end)
{
    std::vector<std::string> tags;
    for (int i = first; i < end; ++i)
        tags.push_back(prefix + std::to_string(i));
    return tags;
}

}  // namespace

TEST(BridgeExportQueue, ConversionsRunOnePerProcessorAndLaterCallsWaitInOrder)
{
    CServiceOnProcessors service(2);
    const int slots = static_cast<int>(service.Processors());
    const int calls = 2 * slots + 2;
    CAsyncClient client;
    const std::string path = client.CreateInstance();
    for (int i = 0; i < calls; ++i) {
        client.Set("set", path, "szDataFile", "/q/" + std::to_string(i) + ".c3d");
        client.Set("set", path, "szExportFile", "/q/" + std::to_string(i) + ".dst");
        client.Export("export " + std::to_string(i), path);
    }
    client.Get("get", path, "szDataFile");

    // The calls behind the full slots wait, while the service answers the rest.
    ASSERT_TRUE(WaitUntil([&] { return StubRuns().size() == static_cast<std::size_t>(slots); }));
    ASSERT_TRUE(WaitUntil([&] { return client.AnsweredTags("get").size() == 1; }));
    EXPECT_EQ(client.AnsweredTags("set").size(), static_cast<std::size_t>(2 * calls));
    const auto answers = client.Answers();
    const auto get = std::find_if(answers.begin(), answers.end(), [](const auto& a) { return a.m_strTag == "get"; });
    EXPECT_EQ(get->m_strValue, "/q/" + std::to_string(calls - 1) + ".c3d");
    EXPECT_EQ(client.AnsweredTags("export"), Tags("export ", 0, slots));
    CClient other;
    const std::string otherPath = other.CreateInstanceFor("/o.c3d", "/o.dst");
    EXPECT_EQ(other.Get(otherPath, "szExportFile"), "/o.dst");
    EXPECT_EQ(StubRuns().size(), static_cast<std::size_t>(slots)) << "no more than one conversion per processor";

    // Waiting calls outlive their instance and their client; each end lets the next
    // call in line start.
    client.Release("release", path);
    std::set<int> released;
    for (int next = slots; next < calls - 1; ++next) {
        EXPECT_EQ(LetOneEnd(released), next) << "the waiting calls start in call order";
        EXPECT_TRUE(WaitUntil([&] { return client.AnsweredTags("export").size() == static_cast<std::size_t>(next + 1); }))
            << "export " << next << " was not answered";
    }
    EXPECT_EQ(client.AnsweredTags("export"), Tags("export ", 0, calls - 1));
    for (const CAsyncClient::CAnswer& answer : client.Answers())
        EXPECT_EQ(answer.m_strError, "") << answer.m_strTag;
    client.Close();
    EXPECT_EQ(LetOneEnd(released), calls - 1);
    other.Release(otherPath);
}

TEST(BridgeExportQueue, AtMost256CallsWait)
{
    CServiceOnProcessors service(1);
    // The daemon lets one connection wait for 128 answers by default, so the calls come
    // from three.
    constexpr int kClients = 3, kCallsEach = 90, kRefused = kClients * kCallsEach - 1 - 256;
    std::vector<std::unique_ptr<CAsyncClient>> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.push_back(std::make_unique<CAsyncClient>());
        const std::string path = clients.back()->CreateInstance();
        clients.back()->Set("set", path, "szDataFile", "/q/" + std::to_string(c) + ".c3d");
        clients.back()->Set("set", path, "szExportFile", "/q/" + std::to_string(c) + ".dst");
        for (int i = 0; i < kCallsEach; ++i)
            clients.back()->Export("export", path);
    }
    ASSERT_TRUE(WaitUntil([&] { return StubRuns().size() == 1; }));
    std::size_t refused = 0, answered = 0;
    EXPECT_TRUE(WaitUntil([&] {
        refused = answered = 0;
        for (const auto& client : clients)
            for (const CAsyncClient::CAnswer& answer : client->Answers())
                if (answer.m_strTag == "export") {
                    ++answered;
                    refused += answer.m_strError == "org.freedesktop.DBus.Error.LimitsExceeded";
                }
        return answered == kRefused + 1;
    }));
    EXPECT_EQ(refused, static_cast<std::size_t>(kRefused));
}
