/*
 * Holds the two ends of a pipe, each -1 once closed. A move hands both descriptors over and leaves
 * the source with none, and destruction closes whatever is still open.
 */
#include "bridge/Lifeline.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

// Both ends close on exec but the write end, which the next program started inherits;
// the read end is polled here and never blocks.
int CLifeline::Open()
{
    // Opening again closes any earlier pair first, so no descriptor leaks.
    Close();
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return errno;
    m_nReadFd = fds[0];
    m_nWriteFd = fds[1];
    // Clearing close-on-exec on the write end alone lets it pass to the next program started. On
    // failure the pipe stays open and the errno is returned.
    return ::fcntl(m_nWriteFd, F_SETFD, 0) == 0 ? 0 : errno;
}

CLifeline::~CLifeline()
{
    Close();
}

CLifeline::CLifeline(CLifeline&& other) noexcept
    : m_nReadFd(std::exchange(other.m_nReadFd, -1)),
      m_nWriteFd(std::exchange(other.m_nWriteFd, -1))
{
}

CLifeline& CLifeline::operator=(CLifeline&& other) noexcept
{
    if (this != &other) {
        Close();
        m_nReadFd = std::exchange(other.m_nReadFd, -1);
        m_nWriteFd = std::exchange(other.m_nWriteFd, -1);
    }
    return *this;
}

void CLifeline::CloseWriteEnd()
{
    if (m_nWriteFd >= 0)
        ::close(std::exchange(m_nWriteFd, -1));
}

bool CLifeline::Ended() const
{
    if (m_nReadFd < 0)
        return true;
    char byte;
    ssize_t n;
    while ((n = ::read(m_nReadFd, &byte, 1)) < 0 && errno == EINTR) {}
    // Zero bytes means end of file: every holder of the write end has gone. EAGAIN means one
    // remains. Any other error also counts as ended, which frees the slot.
    return n == 0 || (n < 0 && errno != EAGAIN);
}

void CLifeline::Close()
{
    CloseWriteEnd();
    if (m_nReadFd >= 0)
        ::close(std::exchange(m_nReadFd, -1));
}
