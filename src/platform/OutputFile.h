#pragma once
#include "base/TextSink.h"
#include "platform/WriteBack.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

class CTempFileGuard;
struct stat;

// The file an export writes. An output that is a regular file, or does not exist yet,
// is written to a temporary file in its directory (the directory of a symbolic link's
// target: the link stays) and renamed over the name only by Commit, so an export that
// fails or is interrupted leaves the name as it was. The temporary file takes the old
// file's mode, and is removed on every failure and when SIGINT, SIGTERM or SIGHUP ends
// the program meanwhile; one that SIGKILL left is removed by the next export to its
// name. SIGXFSZ is ignored while it is open, so exceeding a file-size limit is a write
// error. An existing file that no one may write, that this user may not write, or
// beside which no temporary file can be made is refused untouched (EACCES). Any other
// output (a device, a FIFO) is written directly.
class COutputFileSink final : public CTextSink {
public:
    COutputFileSink();
    ~COutputFileSink() override;
    COutputFileSink(const COutputFileSink&) = delete;
    COutputFileSink& operator=(const COutputFileSink&) = delete;

    // Returns 0 or the errno of the failed open.
    int Open(const std::string& path);
    // Opens a file the program keeps (settings, lists) for replacing whole: whatever
    // stands at the name (a link's target), however it may be written, is replaced
    // through a temporary file that takes mode. 0 or the errno of the failed step.
    int OpenReplacing(const std::string& path, mode_t mode);
    // Flushes, closes and puts the file in place; 0 or the errno of the first failure,
    // after which the name is left as it was.
    int Commit() override;
    // Closes and removes the temporary file; an output written directly stays.
    void Discard() override;

private:
    int WriteBytes(const char* data, std::size_t size) override;
    int OpenOver(const std::string& target, const struct stat& old);
    int OpenDirect(const std::string& path);
    int OpenTemp(const std::string& target, std::optional<mode_t> mode);

    int m_fd = -1;
    std::string m_strTarget;  // the name the temporary file is renamed to
    std::string m_strTemp;
    std::unique_ptr<CTempFileGuard> m_pGuard;
    CWriteBack m_writeBack;  // of a temporary file, which is flushed before it takes the name
};

// Puts the bytes in place under path as OpenReplacing and Commit do, so a reader sees
// either the old file or the whole new one. 0, or the errno of the step that failed
// (the old file is then kept).
int ReplaceFile(const std::string& path, std::string_view bytes, mode_t mode);
