#pragma once
#include <cstdint>

// The names TavixMsg answers to on the session bus; res/dbus/com.ksv.TavixMsg.xml
// states the same contract for clients.
namespace tavixmsg {

inline constexpr const char* kBusName = "com.ksv.TavixMsg";
inline constexpr const char* kFactoryPath = "/com/ksv/TavixMsg/TXEXPORT";
inline constexpr const char* kFactoryInterface = "com.ksv.TavixMsg.ClassFactory";
inline constexpr const char* kExportInterface = "com.ksv.TavixMsg.TXExport";
inline constexpr const char* kInstanceInterface = "com.ksv.TavixMsg.Instance";

inline constexpr const char* kProgId = "TXEXPORT";
inline constexpr const char* kClsid = "{FD66F019-E4CF-11D1-9806-008048EEEDE4}";
inline constexpr const char* kIid = "{FD66F018-E4CF-11D1-9806-008048EEEDE4}";

inline constexpr const char* kDataFileProperty = "szDataFile";
inline constexpr const char* kExportFileProperty = "szExportFile";
inline constexpr int32_t kDataFileDispId = 1;
inline constexpr int32_t kExportFileDispId = 2;
inline constexpr int32_t kExportDispId = 3;

inline constexpr const char* kErrorStartFailed = "com.ksv.TavixMsg.Error.StartFailed";
inline constexpr const char* kErrorInvalidArgs = "org.freedesktop.DBus.Error.InvalidArgs";
inline constexpr const char* kErrorAccessDenied = "org.freedesktop.DBus.Error.AccessDenied";
inline constexpr const char* kErrorLimitsExceeded = "org.freedesktop.DBus.Error.LimitsExceeded";
inline constexpr const char* kErrorFailed = "org.freedesktop.DBus.Error.Failed";

// Instances one client connection may hold at once, and all connections of the user
// together (the service serves only its own user).
inline constexpr int kMaxInstancesPerClient = 64;
inline constexpr int kMaxInstancesPerUser = 256;
// Export calls that may wait for a free conversion at once.
inline constexpr int kMaxWaitingExports = 256;
// Seconds without an instance or a conversion after which the service ends.
inline constexpr int kDefaultIdleSeconds = 30;

}  // namespace tavixmsg
