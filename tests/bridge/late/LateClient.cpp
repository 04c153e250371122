// Calls the bridge just as its idle time runs out, again and again, on the session bus
// it was started in (one of its own, whose service ends after one idle second). Each
// try creates and releases an instance, waits about that second, then makes a whole
// client round: through sdbus-c++, which sends every call to the bus name, or the
// README's python3-dbus line, which looks the name's owner up once per object.
//
//   bridge_late_client WORKER WORKERS TRIES README_COMMAND WORKDIR
//
// The waits of all workers' tries together sweep 50 ms either side of the deadline.
// Prints a line for each failed try and "tries N failed M" last; status 0 when none
// failed.
#include "../BridgeHarness.h"

#include "support/RunProgram.h"

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kIdle = std::chrono::milliseconds(1000);
constexpr auto kSweep = std::chrono::milliseconds(100);

std::string SdbusRound()
{
    CClient client;
    const CCallError error = ErrorOf([&] {
        const std::string path = client.CreateInstanceFor("/late/walk.c3d", "/late/walk.dst");
        if (client.Get(path, "szDataFile") != "/late/walk.c3d")
            throw sdbus::Error("late.WrongValue", "szDataFile did not read back");
        client.Export(path);
        client.Release(path);
    });
    return error.m_strName.empty() ? std::string() : error.m_strName + ": " + error.m_strMessage;
}

std::string ReadmeRound(const std::string& command, const std::string& workDir)
{
    const CProgramRun run = RunProgram("/bin/sh", {"-c", command}, workDir);
    if (run.m_nStatus == 0)
        return {};
    const std::string& err = run.m_strStderr;
    const std::size_t last = err.find_last_of('\n', err.size() > 1 ? err.size() - 2 : 0);
    return "status " + std::to_string(run.m_nStatus) + ": " + err.substr(last == std::string::npos ? 0 : last + 1);
}

// How long python3-dbus takes from its start to its first call on the bus.
Clock::duration PythonLead()
{
    const auto start = Clock::now();
    RunProgram("/usr/bin/python3", {"-c", "import dbus;dbus.SessionBus()"});
    return Clock::now() - start;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::cerr << "usage: bridge_late_client WORKER WORKERS TRIES README_COMMAND WORKDIR\n";
        return 2;
    }
    const int worker = std::stoi(argv[1]), workers = std::stoi(argv[2]), tries = std::stoi(argv[3]);
    const std::string command = argv[4], workDir = argv[5];
    const Clock::duration lead = PythonLead();
    int failed = 0;
    CClient holder;
    for (int k = 0; k < tries; ++k) {
        const int index = k * workers + worker;
        const bool readme = index % 2 == 1;
        const auto wait = kIdle - kSweep / 2 + kSweep * index / std::max(tries * workers - 1, 1) - (readme ? lead : Clock::duration());
        std::string failure = ErrorOf([&] { holder.Release(holder.CreateInstance()); }).m_strMessage;
        if (failure.empty()) {
            std::this_thread::sleep_for(wait);
            failure = readme ? ReadmeRound(command, workDir) : SdbusRound();
        }
        if (!failure.empty()) {
            ++failed;
            std::cout << "try " << index << (readme ? " (README client)" : " (sdbus-c++)") << ": " << failure << '\n';
        }
    }
    std::cout << "tries " << tries << " failed " << failed << std::endl;
    return failed == 0 ? 0 : 1;
}
