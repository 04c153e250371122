/*
 * Implements the shared bridge-test helpers: staging a chosen tavix2, reading back what the stub
 * script recorded, and a client that calls the service over the session bus. The stub writes its
 * NUL-separated arguments to .argv.<pid> and then renames the file to argv.<pid>, so StubRuns sees
 * only complete records. The blocking variant then polls for release.<pid> or release.all, which
 * ReleaseStub creates. SetStageTavix2 removes those files before each staging. CClient makes a new
 * proxy for each call on its single connection.
 */
#include "BridgeHarness.h"

#include "support/ReadmeCommand.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <algorithm>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr const char* kBusName = "com.ksv.TavixMsg";
constexpr const char* kFactoryPath = "/com/ksv/TavixMsg/TXEXPORT";
constexpr const char* kExportInterface = "com.ksv.TavixMsg.TXExport";

// $$ is the stub's own pid; writing to a dot-name and then renaming makes argv.<pid> appear only
// once every argument is in it.
constexpr const char* kStubScript =
    "#!/bin/sh\n"
    "dir=$(dirname \"$0\")\n"
    "printf '%s\\0' \"$@\" > \"$dir/.argv.$$\" && mv \"$dir/.argv.$$\" \"$dir/argv.$$\"\n";
// Polls every 20 ms until its own release file or the shared release.all appears.
constexpr const char* kBlockingLines =
    "while [ ! -e \"$dir/release.$$\" ] && [ ! -e \"$dir/release.all\" ]; do sleep 0.02; done\n";

// The files a run of the stub leaves in the stage directory.
bool IsStubFile(const std::string& name)
{
    // Matches argv.<pid> and the hidden .argv.<pid> by substring, and release.<pid> and
    // release.all by prefix.
    return name.find("argv.") != std::string::npos || name.rfind("release.", 0) == 0;
}

std::vector<std::string> SplitAtNul(const std::string& bytes)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Each NUL ends one part, and bytes after the last NUL are dropped; the stub ends every
    // argument with a NUL, so "a\0b\0" gives {"a", "b"} and an empty input gives no parts.
    for (std::size_t nul; (nul = bytes.find('\0', start)) != std::string::npos; start = nul + 1)
        parts.push_back(bytes.substr(start, nul - start));
    return parts;
}

}  // namespace

std::string StageDir()
{
    return TAVIXMSG_STAGE_DIR;
}

void SetStageTavix2(CStageTavix2 kind)
{
    const fs::path target = fs::path(StageDir()) / "tavix2";
    // Clearing old records and releases first makes the next counts start at zero, and a leftover
    // release.all cannot free a new blocking stub at once.
    for (const auto& entry : fs::directory_iterator(StageDir()))
        if (IsStubFile(entry.path().filename().string()))
            fs::remove(entry.path());
    // A missing target is not an error for fs::remove, and whatever the last staging left is
    // replaced.
    fs::remove(target);
    switch (kind) {
    case CStageTavix2::Stub:
        WriteFileBytes(target, kStubScript);
        fs::permissions(target, fs::perms(0755));
        break;
    case CStageTavix2::BlockingStub:
        WriteFileBytes(target, std::string(kStubScript) + kBlockingLines);
        fs::permissions(target, fs::perms(0755));
        break;
    case CStageTavix2::Real:
        // A symlink to the built program, so Export runs a real conversion.
        fs::create_symlink(ProgramPath(), target);
        break;
    case CStageTavix2::NotExecutable:
        WriteFileBytes(target, kStubScript);
        fs::permissions(target, fs::perms(0644));
        break;
    // Nothing is left at the path, so a start attempt fails.
    case CStageTavix2::Missing:
        break;
    }
}

std::vector<CStubRun> StubRuns()
{
    std::vector<CStubRun> runs;
    for (const auto& entry : fs::directory_iterator(StageDir())) {
        const std::string name = entry.path().filename().string();
        // Only the renamed argv.<pid> counts; the pid is the text after the five-character prefix.
        if (name.rfind("argv.", 0) == 0)
            runs.push_back({std::stoi(name.substr(5)), SplitAtNul(ReadFileBytes(entry.path()))});
    }
    return runs;
}

std::vector<std::vector<std::string>> StubRecords()
{
    std::vector<std::vector<std::string>> records;
    for (CStubRun& run : StubRuns())
        records.push_back(std::move(run.m_arrArgs));
    // Sorting makes the result independent of directory order and puts equal argument lists side
    // by side.
    std::sort(records.begin(), records.end());
    return records;
}

void ReleaseStub(int pid)
{
    // A pid of 0 creates release.all, which frees every blocking stub until the next
    // SetStageTavix2 removes it.
    WriteFileBytes(StageDir() + "/release." + (pid == 0 ? std::string("all") : std::to_string(pid)), "");
}

std::string ReadmePythonClient()
{
    return ReadmeCommand("/usr/bin/python3 -c 'import dbus");
}

std::vector<std::vector<std::string>> WaitForStubRecords(std::size_t count)
{
    // Reads the records again after the wait, so the result can hold more than count records, or
    // fewer if the 20 s ran out.
    WaitUntil([&] { return StubRecords().size() >= count; });
    return StubRecords();
}

CCallError ErrorOf(const std::function<void()>& call)
{
    // Only sdbus::Error is caught; any other exception reaches the test.
    try {
        call();
    } catch (const sdbus::Error& e) {
        return {e.getName(), e.getMessage()};
    }
    return {};
}

CClient::CClient() : m_bus(sdbus::createSessionBusConnection()) {}

std::unique_ptr<sdbus::IProxy> CClient::Proxy(const std::string& path, const std::string& destination)
{
    return sdbus::createProxy(*m_bus, destination, path);
}

std::string CClient::CreateInstance()
{
    sdbus::ObjectPath path;
    // The factory object answers CreateInstance with the object path of a new instance.
    Proxy(kFactoryPath)->callMethod("CreateInstance").onInterface("com.ksv.TavixMsg.ClassFactory").storeResultsTo(path);
    return path;
}

std::string CClient::CreateInstanceFor(const std::string& dataFile, const std::string& exportFile)
{
    std::string path = CreateInstance();
    Set(path, "szDataFile", dataFile);
    Set(path, "szExportFile", exportFile);
    return path;
}

void CClient::Set(const std::string& path, const std::string& property, const std::string& value)
{
    Proxy(path)->setProperty(property).onInterface(kExportInterface).toValue(value);
}

std::string CClient::Get(const std::string& path, const std::string& property)
{
    return Proxy(path)->getProperty(property).onInterface(kExportInterface).get<std::string>();
}

void CClient::Export(const std::string& path)
{
    Proxy(path)->callMethod("Export").onInterface(kExportInterface);
}

void CClient::Release(const std::string& path)
{
    Proxy(path)->callMethod("Release").onInterface("com.ksv.TavixMsg.Instance");
}

std::string CClient::Introspect(const std::string& path)
{
    std::string xml;
    Proxy(path)->callMethod("Introspect").onInterface("org.freedesktop.DBus.Introspectable").storeResultsTo(xml);
    return xml;
}

template <typename Answer>
Answer CClient::AskBusDriver(const char* method)
{
    Answer answer{};
    // The question goes to the bus daemon about the service's well-known name, not to the service
    // itself.
    Proxy("/org/freedesktop/DBus", "org.freedesktop.DBus")
        ->callMethod(method)
        .onInterface("org.freedesktop.DBus")
        .withArguments(std::string(kBusName))
        .storeResultsTo(answer);
    return answer;
}

bool CClient::ServiceRuns()
{
    return AskBusDriver<bool>("NameHasOwner");
}

uint32_t CClient::ServicePid()
{
    return AskBusDriver<uint32_t>("GetConnectionUnixProcessID");
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}
