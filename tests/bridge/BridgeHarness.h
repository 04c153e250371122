#pragma once
#include <sdbus-c++/sdbus-c++.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the bridge tests share. They run inside a private session bus whose one service
// directory starts <stage>/tavixmsg --embedding --idle-timeout=2, so what sits at
// <stage>/tavix2 is what Export starts.

// The stage directory beside the copy of tavixmsg the bus starts.
std::string StageDir();

enum class CStageTavix2 {
    Stub,           // a script writing its arguments, NUL-separated, to argv.<pid>
    BlockingStub,   // the same, then running until release.<pid> or release.all exists
    Real,           // a link to the built tavix2
    NotExecutable,  // a mode-0644 file
    Missing,
};
// Puts that at <stage>/tavix2 and removes earlier records and releases.
void SetStageTavix2(CStageTavix2 kind);
// The stub's records so far, each the argument list of one run.
std::vector<std::vector<std::string>> StubRecords();
// Waits (up to 20 s) for at least count records and returns them.
std::vector<std::vector<std::string>> WaitForStubRecords(std::size_t count);
// The runs of the stub so far, by pid.
struct CStubRun {
    int m_nPid = 0;
    std::vector<std::string> m_arrArgs;
};
std::vector<CStubRun> StubRuns();
// Lets the blocking stub of that pid end; with 0, every one now and later.
void ReleaseStub(int pid);

// The README's python3-dbus client line.
std::string ReadmePythonClient();

// The name and message of the bus error a call ended in; both empty when it succeeded.
struct CCallError {
    std::string m_strName;
    std::string m_strMessage;
};
CCallError ErrorOf(const std::function<void()>& call);

// One client connection to the bus, with the calls of the contract.
class CClient {
public:
    CClient();

    std::string CreateInstance();
    // A new instance with both names set.
    std::string CreateInstanceFor(const std::string& dataFile, const std::string& exportFile);
    void Set(const std::string& path, const std::string& property, const std::string& value);
    std::string Get(const std::string& path, const std::string& property);
    void Export(const std::string& path);
    void Release(const std::string& path);
    std::string Introspect(const std::string& path);

    // The bus driver's answers.
    bool ServiceRuns();
    uint32_t ServicePid();

    std::unique_ptr<sdbus::IProxy> Proxy(const std::string& path,
                                         const std::string& destination = "com.ksv.TavixMsg");
    // Ends the connection, as a client that exits does.
    void Close() { m_bus.reset(); }

private:
    template <typename Answer>
    Answer AskBusDriver(const char* method);

    std::unique_ptr<sdbus::IConnection> m_bus;
};

// Polls condition every 20 ms until it holds or the time is up; its last answer.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds limit = std::chrono::seconds(20));
