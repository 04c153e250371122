/*
 * Keeps the Export calls that wait in call order, and the lifelines of the conversions that run,
 * at most m_nSlots of them. Submit and Update both end in StartWaiting, which fills free slots
 * from the front of the line. It answers each call as soon as its start succeeds or fails. Update
 * first drops the lifelines that report Ended.
 */
#include "bridge/ExportQueue.h"

#include "bridge/Contract.h"
#include "bridge/ExportStart.h"

#include <sdbus-c++/Error.h>

#include <algorithm>

using namespace tavixmsg;

CExportQueue::CExportQueue(std::string programDir, std::size_t slots)
    : m_strProgramDir(std::move(programDir)), m_nSlots(std::max<std::size_t>(slots, 1))
{
}

void CExportQueue::Submit(std::string dataFile, std::string exportFile, sdbus::Result<>&& reply)
{
    // Only waiting calls count toward this limit; the check comes before StartWaiting, even when a
    // slot is free.
    if (m_waiting.size() >= static_cast<std::size_t>(kMaxWaitingExports))
        throw sdbus::Error(kErrorLimitsExceeded, "At most " + std::to_string(kMaxWaitingExports) +
                                                     " exports may wait for a conversion");
    m_waiting.push_back({std::move(dataFile), std::move(exportFile), std::move(reply)});
    StartWaiting();
}

bool CExportQueue::Update()
{
    const auto ended = std::erase_if(m_arrRunning, [](const CLifeline& running) { return running.Ended(); });
    StartWaiting();
    return ended > 0;
}

std::vector<int> CExportQueue::WatchFds() const
{
    std::vector<int> fds;
    for (const CLifeline& running : m_arrRunning)
        fds.push_back(running.Fd());
    return fds;
}

// A start that fails takes no slot, so the next call in line tries at once.
void CExportQueue::StartWaiting()
{
    while (!m_waiting.empty() && m_arrRunning.size() < m_nSlots) {
        // Moved out before pop_front so the reply outlives the deque entry.
        const CWaitingExport next = std::move(m_waiting.front());
        m_waiting.pop_front();
        CExportStart start = StartExport(m_strProgramDir, next.m_strDataFile, next.m_strExportFile);
        if (!start.Started()) {
            next.m_reply.returnError(sdbus::Error(start.m_strErrorName, start.m_strMessage));
            continue;
        }
        m_arrRunning.push_back(std::move(start.m_lifeline));
        next.m_reply.returnResults();
    }
}
