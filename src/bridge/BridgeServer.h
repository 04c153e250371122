#pragma once
#include "bridge/ClassFactory.h"
#include "bridge/ExportQueue.h"

#include <sdbus-c++/IConnection.h>

#include <chrono>
#include <optional>

// Serves com.ksv.TavixMsg on the session bus until the service has been idle for
// idleSeconds (no instance and no conversion for that long) or the bus goes away;
// returns the exit status. Messages: "already running", or no connection to the bus,
// status 1.
int ServeSessionBus(int idleSeconds);

// The serving loop on one connection, all on this thread: our own poll on the bus's
// descriptor and the running conversions' lifelines, with the next deadline as its
// time-out.
//
// Going away races with late clients: a call may reach this process after it gave up
// the name, sent to the name just before, or to this connection's own unique name,
// which some bindings look up once and keep. So an idle process gives up the name,
// then keeps serving for a grace period; a call for its objects in that time takes
// the name back before it is answered, and the process serves on as if it had never
// decided to go.
class CBridgeServer {
public:
    explicit CBridgeServer(sdbus::IConnection& bus);

    // Takes the bus name; false when another connection has it.
    bool RequestName();
    // Answers calls until the service ends; the exit status.
    int Run(std::chrono::seconds idle);

private:
    using Clock = std::chrono::steady_clock;

    void OnNameOwnerChanged(sdbus::Message& signal);
    // Runs before each call for our objects is dispatched.
    void OnMethodCall();
    bool Busy() const;
    // Answers every call already received, destroying the instances that ended, and
    // moves the export queue on; true when an instance or a conversion ended.
    bool AnswerQueued();
    void WaitForEvents(std::optional<Clock::time_point> deadline) const;

    sdbus::IConnection& m_bus;
    CExportQueue m_queue;
    CClassFactory m_factory;
    bool m_bOwnsName = false;
    bool m_bCalledWithoutName = false;
    sdbus::Slot m_ownerMatch;
    sdbus::Slot m_callMatch;
};
