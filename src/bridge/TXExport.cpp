#include "bridge/TXExport.h"

#include "bridge/Contract.h"
#include "bridge/ExportStart.h"
#include "bridge/HandlerGuard.h"
#include "platform/UserDirs.h"

#include <sdbus-c++/IConnection.h>
#include <sdbus-c++/Message.h>

using namespace tavixmsg;

CTXExport::CTXExport(sdbus::IConnection& bus, std::string path, std::string owner,
                     std::function<void()> onRelease)
    : m_strOwner(std::move(owner)),
      m_onRelease(std::move(onRelease)),
      m_object(sdbus::createObject(bus, std::move(path)))
{
    RegisterMembers();
}

CTXExport::~CTXExport() = default;

// The library tells a property handler nothing about the call, but the reply of a
// Get goes to the caller and a Set arrives as the caller's own message.
void CTXExport::RegisterMembers()
{
    sdbus::Flags noSignal;
    noSignal.set(sdbus::Flags::EMITS_NO_SIGNAL);
    auto nameProperty = [&](const char* name, std::string& value) {
        m_object->registerProperty(
            kExportInterface, name, "s",
            [this, &value](sdbus::PropertyGetReply& reply) {
                Guarded([&] {
                    CheckCaller(reply.getDestination());
                    reply << value;
                });
            },
            [this, &value](sdbus::PropertySetCall& call) {
                Guarded([&] {
                    CheckCaller(call.getSender());
                    call >> value;
                });
            },
            noSignal);
    };
    nameProperty(kDataFileProperty, m_szDataFile);
    nameProperty(kExportFileProperty, m_szExportFile);
    m_object->registerMethod("Export").onInterface(kExportInterface).implementedAs([this] {
        Guarded([&] {
            CheckCaller(MethodCaller());
            Export();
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
    return call ? call->getSender() : std::string();
}

void CTXExport::CheckCaller(const std::string& sender) const
{
    if (sender.empty() || sender != m_strOwner)
        throw sdbus::Error(kErrorAccessDenied, "This object belongs to another client");
}

void CTXExport::Export() const
{
    const CExportStart start = StartExport(GetProgramDir(), m_szDataFile, m_szExportFile);
    if (!start.Started())
        throw sdbus::Error(start.m_strErrorName, start.m_strMessage);
}
