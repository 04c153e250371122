#include "bridge/BridgeServer.h"

#include "bridge/Contract.h"
#include "bridge/ProcessorCount.h"
#include "platform/UserDirs.h"

#include <sdbus-c++/Error.h>
#include <sdbus-c++/Message.h>

#include <iostream>
#include <poll.h>
#include <vector>

using namespace tavixmsg;

namespace {

constexpr const char* kOwnerChangedRule =
    "type='signal',sender='org.freedesktop.DBus',path='/org/freedesktop/DBus',"
    "interface='org.freedesktop.DBus',member='NameOwnerChanged'";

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

// The match is in place before the name is requested, so no client that has found
// this process can leave unnoticed.
CBridgeServer::CBridgeServer(sdbus::IConnection& bus)
    : m_bus(bus),
      m_queue(GetProgramDir(), UsableProcessorCount()),
      m_factory(bus, m_queue),
      m_ownerMatch(bus.addMatch(kOwnerChangedRule, [this](sdbus::Message& m) { OnNameOwnerChanged(m); }))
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

bool CBridgeServer::Busy() const
{
    return m_factory.InstanceCount() > 0 || m_queue.Busy();
}

int CBridgeServer::Run(std::chrono::seconds idle)
{
    std::optional<Clock::time_point> deadline = Clock::now() + idle;
    bool nameReleased = false;
    try {
        for (;;) {
            const bool ended = AnswerQueued();
            if (Busy())
                deadline.reset();
            else if (nameReleased)
                return 0;
            else if (ended || !deadline)
                deadline = Clock::now() + idle;
            if (!nameReleased && deadline && Clock::now() >= *deadline) {
                // New clients start a new process from here on; calls already
                // routed here are still answered.
                m_bus.releaseName(kBusName);
                nameReleased = true;
                continue;
            }
            WaitForEvents(nameReleased ? std::nullopt : deadline);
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
