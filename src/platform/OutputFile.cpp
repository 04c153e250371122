#include "platform/OutputFile.h"

#include "base/FileWrite.h"
#include "platform/LinkTarget.h"
#include "platform/OutputTemp.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The temporary file the signal handler removes, published only while it is ours.
std::atomic<const char*> g_pTempToRemove{nullptr};

extern "C" void RemoveTempAndEnd(int sig)
{
    if (const char* path = g_pTempToRemove.load())
        ::unlink(path);
    // SA_RESETHAND has put back the default action; the signal, blocked while the
    // handler runs, ends the program as soon as it returns.
    ::raise(sig);
}

// Blocks the ending signals for the scope, so a temporary file is created or renamed
// and published or withdrawn as one step.
class CEndSignalsBlocked {
public:
    CEndSignalsBlocked()
    {
        sigset_t set;
        sigemptyset(&set);
        for (int sig : kEndSignals)
            sigaddset(&set, sig);
        pthread_sigmask(SIG_BLOCK, &set, &m_old);
    }
    ~CEndSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &m_old, nullptr); }
    CEndSignalsBlocked(const CEndSignalsBlocked&) = delete;
    CEndSignalsBlocked& operator=(const CEndSignalsBlocked&) = delete;

private:
    sigset_t m_old;
};

// Why the file an export would replace may not be written, or 0: no one may write it
// (the read-only attribute, which binds the superuser too), or this user may not.
int WriteDenied(const std::string& target, const struct stat& st)
{
    if ((st.st_mode & 0222) == 0)
        return EACCES;
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

}  // namespace

// Installs the handlers that remove the temporary file, for the signals whose action is
// the default (a program that ignores or handles one keeps its choice), and ignores
// SIGXFSZ likewise; everything is put back when the file is gone.
class CTempFileGuard {
public:
    CTempFileGuard()
    {
        struct sigaction remove {};
        remove.sa_handler = RemoveTempAndEnd;
        remove.sa_flags = SA_RESETHAND;
        sigemptyset(&remove.sa_mask);
        for (std::size_t i = 0; i < std::size(kEndSignals); ++i)
            m_bInstalled[i] = ReplaceDefault(kEndSignals[i], remove, m_old[i]);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        m_bIgnoresFileSize = ReplaceDefault(SIGXFSZ, ignore, m_oldFileSize);
    }
    ~CTempFileGuard()
    {
        g_pTempToRemove.store(nullptr);
        for (std::size_t i = 0; i < std::size(kEndSignals); ++i)
            if (m_bInstalled[i])
                ::sigaction(kEndSignals[i], &m_old[i], nullptr);
        if (m_bIgnoresFileSize)
            ::sigaction(SIGXFSZ, &m_oldFileSize, nullptr);
    }
    CTempFileGuard(const CTempFileGuard&) = delete;
    CTempFileGuard& operator=(const CTempFileGuard&) = delete;

    static void Publish(const std::string& path) { g_pTempToRemove.store(path.c_str()); }
    static void Withdraw() { g_pTempToRemove.store(nullptr); }

private:
    static bool ReplaceDefault(int sig, const struct sigaction& action, struct sigaction& old)
    {
        if (::sigaction(sig, nullptr, &old) != 0 || (old.sa_flags & SA_SIGINFO) != 0 || old.sa_handler != SIG_DFL)
            return false;
        return ::sigaction(sig, &action, nullptr) == 0;
    }

    struct sigaction m_old[std::size(kEndSignals)] {};
    bool m_bInstalled[std::size(kEndSignals)] {};
    struct sigaction m_oldFileSize {};
    bool m_bIgnoresFileSize = false;
};

COutputFileSink::COutputFileSink() = default;

COutputFileSink::~COutputFileSink()
{
    Discard();
}

int COutputFileSink::Open(const std::string& path)
{
    Discard();
    std::string target;
    struct stat st {};
    const int found = FollowLinks(path, target, st);
    if (found == 0 && S_ISREG(st.st_mode))
        return OpenOver(target, st);
    // A new name in a directory that takes no file is refused as the name itself would be.
    if (found == ENOENT)
        return OpenTemp(target, std::nullopt);
    return OpenDirect(path);
}

// An existing file is only ever replaced whole: one that may not be written, or beside
// which no temporary file can be made, is refused before it is touched.
int COutputFileSink::OpenOver(const std::string& target, const struct stat& old)
{
    if (const int denied = WriteDenied(target, old))
        return denied;
    return OpenTemp(target, old.st_mode & 0777);
}

int COutputFileSink::OpenReplacing(const std::string& path, mode_t mode)
{
    Discard();
    std::string target;
    struct stat st {};
    const int found = FollowLinks(path, target, st);
    if (found != 0 && found != ENOENT)
        return found;
    return OpenTemp(target, mode);
}

int COutputFileSink::OpenDirect(const std::string& path)
{
    m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return m_fd < 0 ? errno : 0;
}

// Without a mode the file is created 0666, so the umask applies as to any new file.
// With one it is created 0600 and given the mode before anything is written, so no one
// the mode shuts out can open it meanwhile and read what comes later.
int COutputFileSink::OpenTemp(const std::string& target, std::optional<mode_t> mode)
{
    m_writeBack = CWriteBack();
    RemoveOutputLeftovers(target);
    std::minstd_rand random(static_cast<unsigned>(std::random_device{}()));
    m_pGuard = std::make_unique<CTempFileGuard>();
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        std::string temp = OutputTempName(target, ::getpid(), random);
        const CEndSignalsBlocked blocked;
        m_fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode ? 0600 : 0666);
        error = m_fd < 0 ? errno : 0;
        if (error == 0) {
            LockOutputTemp(m_fd);
            m_strTemp = std::move(temp);
            CTempFileGuard::Publish(m_strTemp);
        }
    }
    if (error != 0) {
        m_pGuard.reset();
        return error;
    }
    m_strTarget = target;
    if (mode && ::fchmod(m_fd, *mode) != 0) {
        error = errno;
        Discard();
    }
    return error;
}

int COutputFileSink::Commit()
{
    Flush();
    int error = Error();
    if (m_fd >= 0) {
        if (error == 0 && !m_strTemp.empty() && ::fsync(m_fd) != 0)
            error = errno;
        if (::close(m_fd) != 0 && error == 0)
            error = errno;
        m_fd = -1;
    }
    if (m_strTemp.empty())
        return error;
    {
        const CEndSignalsBlocked blocked;
        if (error == 0 && std::rename(m_strTemp.c_str(), m_strTarget.c_str()) != 0)
            error = errno;
        if (error != 0)
            ::unlink(m_strTemp.c_str());
        CTempFileGuard::Withdraw();
    }
    m_strTemp.clear();
    m_pGuard.reset();
    return error;
}

void COutputFileSink::Discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_strTemp.empty()) {
        const CEndSignalsBlocked blocked;
        ::unlink(m_strTemp.c_str());
        CTempFileGuard::Withdraw();
    }
    m_strTemp.clear();
    m_pGuard.reset();
}

int COutputFileSink::WriteBytes(const char* data, std::size_t size)
{
    const int error = WriteFileAll(m_fd, data, size);
    if (error == 0 && !m_strTemp.empty())
        m_writeBack.Wrote(m_fd, size);
    return error;
}

int ReplaceFile(const std::string& path, std::string_view bytes, mode_t mode)
{
    COutputFileSink sink;
    if (const int error = sink.OpenReplacing(path, mode))
        return error;
    sink.WriteBinary(bytes.data(), bytes.size());
    return sink.Commit();
}
