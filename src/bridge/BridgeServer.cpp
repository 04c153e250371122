#include "bridge/BridgeServer.h"

#include "bridge/Contract.h"
#include "base/ProcessorCount.h"
#include "platform/UserDirs.h"

#include <sdbus-c++/Error.h>
#include <sdbus-c++/Message.h>

#include <iostream>
#include <poll.h>
#include <utility>
#include <vector>

using namespace tavixmsg;

namespace {

constexpr const char* kOwnerChangedRule =
    "type='signal',sender='org.freedesktop.DBus',path='/org/freedesktop/DBus',"
    "interface='org.freedesktop.DBus',member='NameOwnerChanged'";
// Method calls reach a connection whether or not it asks for them; this rule only lets
// the library show them to OnMethodCall before they are dispatched.
constexpr const char* kCallRule = "type='method_call',path_namespace='/com/ksv/TavixMsg'";

// How long a process that gave up the name still answers calls that were on their way.
constexpr std::chrono::seconds kLeavingGrace{2};

}  // namespace

int ServeSessionBus(int idleSeconds)
{
    std::unique_ptr<sdbus::IConnection> bus;
    try {
        bus = sdbus::createSessionBusConnection();
    } catch (const sdbus::Error& e) {
        std::cerr << "tavixmsg: cannot connect to the session bus: " << e.getMessage() << '\n';
        return 1;
    }
    try {
        CBridgeServer server(*bus);
        if (!server.RequestName()) {
            std::cerr << "tavixmsg: " << kBusName << " is already running\n";
            return 1;
        }
        return server.Run(std::chrono::seconds(idleSeconds));
    } catch (const sdbus::Error& e) {
        std::cerr << "tavixmsg: cannot serve on the session bus: " << e.getMessage() << '\n';
        return 1;
    }
}

// The matches are in place before the name is requested, so no client that has found
// this process can leave or call unnoticed.
CBridgeServer::CBridgeServer(sdbus::IConnection& bus)
    : m_bus(bus),
      m_queue(GetProgramDir(), UsableProcessorCount()),
      m_factory(bus, m_queue),
      m_ownerMatch(bus.addMatch(kOwnerChangedRule, [this](sdbus::Message& m) { OnNameOwnerChanged(m); })),
      m_callMatch(bus.addMatch(kCallRule, [this](sdbus::Message&) { OnMethodCall(); }))
{
}

bool CBridgeServer::RequestName()
{
    try {
        m_bus.requestName(kBusName);
    } catch (const sdbus::Error& e) {
        if (e.getName() == "org.freedesktop.DBus.Error.FileExists")
            return false;
        throw;
    }
    m_bOwnsName = true;
    return true;
}

void CBridgeServer::OnNameOwnerChanged(sdbus::Message& signal)
{
    try {
        std::string name, oldOwner, newOwner;
        signal >> name >> oldOwner >> newOwner;
        if (!name.empty() && name[0] == ':' && newOwner.empty())
            m_factory.OnClientGone(name);
    } catch (...) {
        // A signal that does not read as three names concerns no client of ours.
    }
}

// The name is taken back before the call is answered, so whatever the client sends
// next to the name reaches this process too. When a newly started process has it
// already, the call is still answered here. Nothing may escape: the library would
// answer the call with the error instead of dispatching it.
void CBridgeServer::OnMethodCall()
{
    if (m_bOwnsName)
        return;
    m_bCalledWithoutName = true;
    try {
        RequestName();
    } catch (...) {
        // Not taken back: the call is answered all the same.
    }
}

bool CBridgeServer::Busy() const
{
    return m_factory.InstanceCount() > 0 || m_queue.Busy();
}

int CBridgeServer::Run(std::chrono::seconds idle)
{
    std::optional<Clock::time_point> deadline;
    try {
        for (;;) {
            const bool ended = AnswerQueued();
            if (Busy() || ended || std::exchange(m_bCalledWithoutName, false))
                deadline.reset();
            if (!Busy() && !deadline)
                deadline = Clock::now() + (m_bOwnsName ? idle : kLeavingGrace);
            if (deadline && Clock::now() >= *deadline) {
                if (!m_bOwnsName)
                    return 0;
                // New clients start a new process from here on; calls already on
                // their way here are still answered.
                m_bus.releaseName(kBusName);
                m_bOwnsName = false;
                deadline.reset();
                continue;
            }
            WaitForEvents(deadline);
        }
    } catch (const sdbus::Error&) {
        return 0;  // the bus went away: nobody is left to serve
    }
}

bool CBridgeServer::AnswerQueued()
{
    bool ended = false;
    while (m_bus.processPendingRequest())
        ended = m_factory.EndFinished() || ended;
    ended = m_factory.EndFinished() || ended;
    return m_queue.Update() || ended;
}

void CBridgeServer::WaitForEvents(std::optional<Clock::time_point> deadline) const
{
    const sdbus::IConnection::PollData data = m_bus.getEventLoopPollData();
    int timeout = data.getPollTimeout();
    if (deadline) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
        const int ms = static_cast<int>(std::max<int64_t>(left.count(), 0));
        timeout = timeout < 0 ? ms : std::min(timeout, ms);
    }
    std::vector<pollfd> fds{{data.fd, data.events, 0}};
    for (int fd : m_queue.WatchFds())
        fds.push_back({fd, POLLIN, 0});
    ::poll(fds.data(), fds.size(), timeout);  // an interruption only brings the loop round early
}
