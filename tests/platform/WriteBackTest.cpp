#include "platform/WriteBack.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <string>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

namespace {

// The page-cache counts of a file's range (Linux 6.5 on), declared here for older headers.
struct CacheStat {
    uint64_t cache = 0;
    uint64_t dirty = 0;
    uint64_t writeback = 0;
    uint64_t evicted = 0;
    uint64_t recentlyEvicted = 0;
};
struct CacheStatRange {
    uint64_t offset = 0;
    uint64_t length = 0;  // 0: to the end
};
constexpr long kCacheStatCall = 451;

// The pages of a file still waiting to be written once 64 MiB went out a MiB at a time,
// each write reported to the write-back: at most the last unstarted step stays dirty.
TEST(WriteBack, PagesGoToTheDiskWhileTheFileIsWritten)
{
    CTempDir dir;
    struct statfs fs {};
    ASSERT_EQ(::statfs(dir.Path().c_str(), &fs), 0);
    if (fs.f_type == TMPFS_MAGIC)
        GTEST_SKIP() << "files in memory have no write-back";
    const int fd = ::open(dir.File("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const std::vector<char> mib(size_t{1} << 20, 'x');
    CWriteBack writeBack;
    for (int i = 0; i < 64; ++i) {
        ASSERT_EQ(::write(fd, mib.data(), mib.size()), static_cast<ssize_t>(mib.size()));
        writeBack.Wrote(fd, mib.size());
    }
    CacheStatRange range;
    CacheStat stat;
    const long done = ::syscall(kCacheStatCall, fd, &range, &stat, 0);
    const int error = errno;
    ::close(fd);
    if (done != 0 && error == ENOSYS)
        GTEST_SKIP() << "the kernel does not count a file's cached pages";
    ASSERT_EQ(done, 0) << error;
    const uint64_t pageBytes = static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
    EXPECT_EQ(stat.cache, (uint64_t{64} << 20) / pageBytes);
    EXPECT_LE(stat.dirty, (uint64_t{8} << 20) / pageBytes);
}

}  // namespace
