#pragma once
#include "bridge/Lifeline.h"

#include <sdbus-c++/MethodResult.h>

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

// Runs the conversions Export calls ask for, at most a number of them at once. A call
// that finds every conversion slot taken waits, in call order, and is answered only
// when its conversion has started (or failed to start), so its answer means what an
// immediate one means. The serving loop polls WatchFds and calls Update.
class CExportQueue {
public:
    CExportQueue(std::string programDir, std::size_t slots);

    // Starts tavix2 for the two names, or queues the call; reply is answered once it
    // started. LimitsExceeded when kMaxWaitingExports calls wait already.
    void Submit(std::string dataFile, std::string exportFile, sdbus::Result<>&& reply);
    // Frees the slots of conversions that ended and starts waiting calls in order;
    // true when a conversion ended.
    bool Update();
    // Descriptors that turn readable when a running conversion ends.
    std::vector<int> WatchFds() const;
    // True while a conversion runs or a call waits for one.
    bool Busy() const { return !m_arrRunning.empty() || !m_waiting.empty(); }

private:
    struct CWaitingExport {
        std::string m_strDataFile;
        std::string m_strExportFile;
        sdbus::Result<> m_reply;
    };
    void StartWaiting();

    std::string m_strProgramDir;
    std::size_t m_nSlots;
    std::vector<CLifeline> m_arrRunning;
    std::deque<CWaitingExport> m_waiting;
};
