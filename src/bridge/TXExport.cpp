/*
 * Publishes one instance object with two string properties and the Export and Release methods, all
 * answering only the connection that created it. Each handler runs inside Guarded and first
 * compares the caller with m_strOwner. The properties store a name only after StoredNameProblem
 * passes it. Export checks both names with ExportNameProblem and hands them, with the pending
 * reply, to the shared queue. Release only runs the callback the factory gave.
 */
#include "bridge/TXExport.h"

#include "bridge/Contract.h"
#include "bridge/ExportQueue.h"
#include "bridge/HandlerGuard.h"
#include "bridge/NameRules.h"

#include <sdbus-c++/IConnection.h>
#include <sdbus-c++/Message.h>

using namespace tavixmsg;

CTXExport::CTXExport(sdbus::IConnection& bus, std::string path, std::string owner, CExportQueue& queue,
                     std::function<void()> onRelease)
    : m_strOwner(std::move(owner)),
      m_queue(queue),
      m_onRelease(std::move(onRelease)),
      m_object(sdbus::createObject(bus, std::move(path)))
{
    RegisterMembers();
}

CTXExport::~CTXExport() = default;

// The library tells a property handler nothing about the call, but the reply of a
// Get goes to the caller and a Set arrives as the caller's own message. A refused
// name leaves the stored one as it was.
void CTXExport::RegisterMembers()
{
    sdbus::Flags noSignal;
    // With this flag a Set raises no PropertiesChanged signal.
    noSignal.set(sdbus::Flags::EMITS_NO_SIGNAL);
    // value refers to the member itself, so each getter and setter reads and writes m_szDataFile
    // or m_szExportFile directly.
    auto nameProperty = [&](const char* name, std::string& value) {
        m_object->registerProperty(
            kExportInterface, name, "s",
            [this, &value](sdbus::PropertyGetReply& reply) {
                Guarded([&] {
                    CheckCaller(reply.getDestination());
                    reply << value;
                });
            },
            [this, name, &value](sdbus::PropertySetCall& call) {
                Guarded([&] {
                    CheckCaller(call.getSender());
                    std::string received;
                    call >> received;
                    const std::string problem = StoredNameProblem(name, received);
                    if (!problem.empty())
                        throw sdbus::Error(kErrorInvalidArgs, problem);
                    value = std::move(received);
                });
            },
            noSignal);
    };
    nameProperty(kDataFileProperty, m_szDataFile);
    nameProperty(kExportFileProperty, m_szExportFile);
    // The reply is taken by rvalue so the queue can answer it later, once the conversion has
    // started or failed. Leaving the handler does not answer it.
    m_object->registerMethod("Export").onInterface(kExportInterface).implementedAs([this](sdbus::Result<>&& reply) {
        Guarded([&] {
            CheckCaller(MethodCaller());
            Export(std::move(reply));
        });
    });
    m_object->registerMethod("Release").onInterface(kInstanceInterface).implementedAs([this] {
        Guarded([&] {
            CheckCaller(MethodCaller());
            m_onRelease();
        });
    });
    m_object->finishRegistration();
}

std::string CTXExport::MethodCaller() const
{
    const sdbus::Message* call = m_object->getCurrentlyProcessedMessage();
    // An empty sender, as when no call is being processed, is refused by CheckCaller.
    return call ? call->getSender() : std::string();
}

void CTXExport::CheckCaller(const std::string& sender) const
{
    if (sender.empty() || sender != m_strOwner)
        throw sdbus::Error(kErrorAccessDenied, "This object belongs to another client");
}

void CTXExport::Export(sdbus::Result<>&& reply) const
{
    // The data file is checked first, so when both are bad only its problem is reported.
    std::string problem = ExportNameProblem(kDataFileProperty, m_szDataFile);
    if (problem.empty())
        problem = ExportNameProblem(kExportFileProperty, m_szExportFile);
    if (!problem.empty())
        throw sdbus::Error(kErrorInvalidArgs, problem);
    // The queue receives copies of the names, so a later Set does not change an export already
    // submitted.
    m_queue.Submit(m_szDataFile, m_szExportFile, std::move(reply));
}
