/*
 * Publishes the factory object and owns every instance it creates, keyed by a rising id.
 * CreateInstance passes the caller through CheckedCaller, then builds a CTXExport at <factory
 * path>/<id> whose Release callback only records that id in m_arrEnded. OnClientGone records all
 * ids of a departed connection the same way. EndFinished, which the serving loop calls, is the
 * only place an instance is erased while the factory lives, so no object is destroyed inside its
 * own handler.
 */
#include "bridge/ClassFactory.h"

#include "bridge/Contract.h"
#include "bridge/HandlerGuard.h"

#include <sdbus-c++/IConnection.h>
#include <sdbus-c++/Message.h>

#include <algorithm>
#include <unistd.h>

using namespace tavixmsg;

CClassFactory::CClassFactory(sdbus::IConnection& bus, CExportQueue& queue)
    : m_bus(bus), m_queue(queue), m_object(sdbus::createObject(bus, kFactoryPath))
{
    RegisterMembers();
}

CClassFactory::~CClassFactory() = default;

void CClassFactory::RegisterMembers()
{
    m_object->registerMethod("CreateInstance")
        .onInterface(kFactoryInterface)
        .implementedAs([this] { return Guarded([&] { return CreateInstance(); }); })
        .withOutputParamNames("instance");
    auto constant = [this](const char* name, auto value) {
        m_object->registerProperty(name)
            .onInterface(kFactoryInterface)
            .withGetter([value] { return value; })
            .withUpdateBehavior(sdbus::Flags::CONST_PROPERTY_VALUE);
    };
    constant("ProgID", std::string(kProgId));
    constant("CLSID", std::string(kClsid));
    constant("IID", std::string(kIid));
    // Each member name maps to its dispatch id: szDataFile 1, szExportFile 2, Export 3.
    constant("DispIds", std::map<std::string, int32_t>{{kDataFileProperty, kDataFileDispId},
                                                       {kExportFileProperty, kExportFileDispId},
                                                       {"Export", kExportDispId}});
    m_object->finishRegistration();
}

std::string CClassFactory::CheckedCaller() const
{
    // Null only when no call is being handled, as outside a method handler.
    const sdbus::Message* call = m_object->getCurrentlyProcessedMessage();
    if (call == nullptr)
        throw sdbus::Error(kErrorFailed, "No call is being answered");
    std::string sender = call->getSender();
    if (call->getCredsUid() != ::getuid())
        throw sdbus::Error(kErrorAccessDenied, "TavixMsg serves only its own user");
    // Every instance belongs to this user, however many connections it opens.
    if (m_instances.size() >= static_cast<std::size_t>(kMaxInstancesPerUser))
        throw sdbus::Error(kErrorLimitsExceeded, "A user may hold at most " +
                                                     std::to_string(kMaxInstancesPerUser) + " instances");
    // The count is linear in the instances held, which the user limit above keeps to at most 256.
    const auto held = std::count_if(m_instances.begin(), m_instances.end(),
                                    [&](const auto& entry) { return entry.second->Owner() == sender; });
    if (held >= kMaxInstancesPerClient)
        throw sdbus::Error(kErrorLimitsExceeded, "A client may hold at most " +
                                                     std::to_string(kMaxInstancesPerClient) + " instances");
    return sender;
}

sdbus::ObjectPath CClassFactory::CreateInstance()
{
    std::string owner = CheckedCaller();
    // Ids start at 1 and are never reused, so the path of a released instance is not handed out
    // again.
    const uint64_t id = ++m_nLastId;
    std::string path = std::string(kFactoryPath) + "/" + std::to_string(id);
    m_instances[id] = std::make_unique<CTXExport>(m_bus, path, std::move(owner), m_queue,
                                                  [this, id] { m_arrEnded.push_back(id); });
    return sdbus::ObjectPath(std::move(path));
}

void CClassFactory::OnClientGone(const std::string& uniqueName)
{
    for (const auto& [id, instance] : m_instances)
        if (instance->Owner() == uniqueName)
            m_arrEnded.push_back(id);
}

bool CClassFactory::EndFinished()
{
    std::size_t destroyed = 0;
    // An id recorded twice, by Release and by its client leaving, erases nothing the second time,
    // since erase returns 0 for a missing key.
    for (uint64_t id : m_arrEnded)
        destroyed += m_instances.erase(id);
    m_arrEnded.clear();
    return destroyed > 0;
}
