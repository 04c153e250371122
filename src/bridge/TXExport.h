#pragma once
#include <sdbus-c++/IObject.h>
#include <sdbus-c++/MethodResult.h>

#include <functional>
#include <memory>
#include <string>

class CExportQueue;
namespace sdbus {
class IConnection;
}

// One TXEXPORT object on the bus: the two names and Export, plus Release. It answers
// only the connection that created it (the factory has checked that connection's
// user). Export hands the names as they are at the call to the queue, which answers
// the call once tavix2 runs. The factory owns it; Release only tells the factory,
// which unregisters the object once the call has been answered.
class CTXExport {
public:
    CTXExport(sdbus::IConnection& bus, std::string path, std::string owner, CExportQueue& queue,
              std::function<void()> onRelease);
    ~CTXExport();
    CTXExport(const CTXExport&) = delete;
    CTXExport& operator=(const CTXExport&) = delete;

    const std::string& Owner() const { return m_strOwner; }

private:
    void RegisterMembers();
    // The sender of the method call being answered.
    std::string MethodCaller() const;
    // AccessDenied unless sender is the owner.
    void CheckCaller(const std::string& sender) const;
    void Export(sdbus::Result<>&& reply) const;

    std::string m_strOwner;
    CExportQueue& m_queue;
    std::string m_szDataFile;
    std::string m_szExportFile;
    std::function<void()> m_onRelease;
    std::unique_ptr<sdbus::IObject> m_object;
};
