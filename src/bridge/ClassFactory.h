#pragma once
#include "bridge/TXExport.h"

#include <sdbus-c++/IObject.h>
#include <sdbus-c++/Types.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sdbus {
class IConnection;
}

// The TXEXPORT factory object: creates one CTXExport per CreateInstance call for the
// calling connection (of this service's user; at most 64 per connection and 256 in
// all at once) and owns them all. Their exports go to one queue.
// Instances that end (Release, or their client left the bus) are destroyed by
// EndFinished, which the serving loop calls after each call it has answered, so no
// object goes away inside its own handler.
class CClassFactory {
public:
    CClassFactory(sdbus::IConnection& bus, CExportQueue& queue);
    ~CClassFactory();
    CClassFactory(const CClassFactory&) = delete;
    CClassFactory& operator=(const CClassFactory&) = delete;

    // The connection with this unique name left the bus.
    void OnClientGone(const std::string& uniqueName);
    // Destroys the instances that ended; true when one was destroyed.
    bool EndFinished();
    std::size_t InstanceCount() const { return m_instances.size(); }

private:
    void RegisterMembers();
    sdbus::ObjectPath CreateInstance();
    // The caller's unique name, after AccessDenied and LimitsExceeded checks.
    std::string CheckedCaller() const;

    sdbus::IConnection& m_bus;
    CExportQueue& m_queue;
    std::map<uint64_t, std::unique_ptr<CTXExport>> m_instances;
    std::vector<uint64_t> m_arrEnded;
    uint64_t m_nLastId = 0;
    std::unique_ptr<sdbus::IObject> m_object;
};
