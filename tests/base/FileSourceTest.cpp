/*
 * Tests CFileSource, a file opened for reading. Read and Seek move a position through a read-ahead
 * window. ReadAt reads at a given offset and leaves that position alone. The size is fixed when
 * the file is opened, and Open refuses anything that is not a regular file. Each test writes a
 * 200000-byte file whose byte at offset i is i % 256, so any slice that is read can be checked
 * against the vector it was written from.
 */
#include "base/FileSource.h"

#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <sys/stat.h>
#include <vector>

namespace {

// iota on uint8_t wraps after 255, so byte i equals i % 256; for example, offset 65530 holds 250.
std::vector<uint8_t> Counting(size_t size)
{
    std::vector<uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    return bytes;
}

// A file of 200000 counting bytes, open.
struct CountingFile {
    // Open reports its reason through cause, which starts as Generic so that the first test can
    // see Open set it to None.
    CountingFile()
    {
        EXPECT_TRUE(WriteFileBytes(dir.File("f"), bytes));
        EXPECT_TRUE(file.Open(dir.File("f"), cause));
    }

    CTempDir dir;
    const std::vector<uint8_t> bytes = Counting(200000);
    CFileSource file;
    FileErrorCause cause = FileErrorCause::Generic;
};

TEST(FileSource, ReadsAnywhereAndComesBackShortAtTheEnd)
{
    CountingFile f;
    CFileSource& file = f.file;
    const std::vector<uint8_t>& bytes = f.bytes;
    EXPECT_EQ(f.cause, FileErrorCause::None);
    EXPECT_EQ(file.Size(), bytes.size());
    // Offsets across the read-ahead window, a read larger than it, and back again.
    const struct {
        uint64_t offset;
        size_t count;
    } reads[] = {{0, 10}, {65530, 12}, {100, 70000}, {5, 3}, {199990, 10}, {131072, 1}};
    for (const auto& r : reads) {
        std::vector<uint8_t> got(r.count);
        file.Seek(r.offset);
        ASSERT_EQ(file.Read(got.data(), got.size()), r.count) << r.offset;
        // Iterator arithmetic takes a signed difference, hence the cast; every offset here is
        // below 200000.
        EXPECT_TRUE(std::equal(got.begin(), got.end(), bytes.begin() + static_cast<long>(r.offset))) << r.offset;
        EXPECT_EQ(file.Position(), r.offset + r.count);
    }
    uint8_t tail[10];
    std::fill(std::begin(tail), std::end(tail), 0xAA);
    // Only offsets 199996 to 199999 remain, so Read returns 4 and fills tail[0] to tail[3].
    file.Seek(199996);
    EXPECT_EQ(file.Read(tail, sizeof tail), 4u);
    EXPECT_EQ(tail[3], bytes[199999]);
    EXPECT_EQ(tail[4], 0xAA);  // the rest of the destination is left as it was
    EXPECT_EQ(tail[9], 0xAA);
    // Seeking past the end is allowed; Read then returns 0 and writes nothing, so tail[0] still
    // holds byte 199996 from the read before.
    file.Seek(300000);
    EXPECT_EQ(file.Read(tail, sizeof tail), 0u);
    EXPECT_EQ(tail[0], bytes[199996]);
    // Here offset + count would overflow 64 bits; the read must still come back empty instead of
    // wrapping around to the start.
    file.Seek(UINT64_MAX - 2);
    EXPECT_EQ(file.Read(tail, sizeof tail), 0u);
    // Short and empty reads at the end do not set Failed.
    EXPECT_FALSE(file.Failed());
}

// Reads for other threads: straight into the destination, the position and the window
// left alone, short at the end; a source that is not open fails.
TEST(FileSource, ReadAtLeavesThePositionAndComesBackShortAtTheEnd)
{
    CountingFile f;
    CFileSource& file = f.file;
    const std::vector<uint8_t>& bytes = f.bytes;
    // Reading 4 bytes first loads the window and sets the position to 4, so the loop can show that
    // ReadAt disturbs neither.
    uint8_t first[4] = {};
    ASSERT_EQ(file.Read(first, sizeof first), 4u);
    const struct {
        uint64_t offset;
        size_t count;
        size_t got;
    } reads[] = {{0, 10, 10}, {65530, 70000, 70000}, {199990, 100, 10}, {200000, 5, 0}, {900000, 5, 0}};
    for (const auto& r : reads) {
        std::vector<uint8_t> got(r.count, 0xAA);
        // n starts at 99 so that a ReadAt which left it unset would fail the count check.
        size_t n = 99;
        ASSERT_TRUE(file.ReadAt(r.offset, got.data(), got.size(), n)) << r.offset;
        ASSERT_EQ(n, r.got) << r.offset;
        // The offset is clamped to the end so that from stays a valid iterator when n is 0.
        const auto from = bytes.begin() + static_cast<long>(std::min<uint64_t>(r.offset, bytes.size()));
        EXPECT_TRUE(std::equal(got.begin(), got.begin() + static_cast<long>(n), from)) << r.offset;
        // The last destination byte is the file's byte only after a full read; after a short read
        // it is still 0xAA, which shows ReadAt writes just n bytes.
        EXPECT_EQ(got[r.count - 1], n == r.count ? bytes[r.offset + r.count - 1] : 0xAA) << r.offset;
    }
    EXPECT_EQ(file.Position(), 4u);
    ASSERT_EQ(file.Read(first, sizeof first), 4u);
    // Read continues at position 4, whose byte is 4.
    EXPECT_EQ(first[0], 4);
    EXPECT_FALSE(file.Failed());
    CFileSource closed;
    size_t n = 99;
    // A source that was never opened returns false from ReadAt and sets n to 0.
    EXPECT_FALSE(closed.ReadAt(0, first, 1, n));
    EXPECT_EQ(n, 0u);
}

// Bytes a file gains after the open are past its end for both kinds of read.
TEST(FileSource, BytesAddedAfterTheOpenAreReadByNeither)
{
    CountingFile f;
    CFileSource& file = f.file;
    {
        // Appends 1000 bytes to the open file; the source keeps the size of 200000 it took at
        // open.
        std::ofstream grow(f.dir.File("f"), std::ios::binary | std::ios::app);
        grow << std::string(1000, 'x');
    }
    uint8_t tail[100] = {};
    size_t n = 99;
    ASSERT_TRUE(file.ReadAt(199990, tail, sizeof tail, n));
    EXPECT_EQ(n, 10u);
    ASSERT_TRUE(file.ReadAt(200000, tail, sizeof tail, n));
    EXPECT_EQ(n, 0u);
    file.Seek(199990);
    EXPECT_EQ(file.Read(tail, sizeof tail), 10u);
}

TEST(FileSource, OpensOnlyRegularFiles)
{
    CTempDir dir;
    // A directory and a FIFO with names the program might open both give AccessDenied; a path that
    // does not exist gives FileNotFound.
    ASSERT_EQ(mkdir(dir.File("d.adc").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo(dir.File("p.adc").c_str(), 0600), 0);
    const struct {
        std::string path;
        FileErrorCause cause;
    } cases[] = {{dir.File("d.adc"), FileErrorCause::AccessDenied},
                 {dir.File("p.adc"), FileErrorCause::AccessDenied},
                 {dir.File("none"), FileErrorCause::FileNotFound}};
    for (const auto& c : cases) {
        CFileSource file;
        FileErrorCause cause = FileErrorCause::None;
        EXPECT_FALSE(file.Open(c.path, cause)) << c.path;
        EXPECT_EQ(cause, c.cause) << c.path;
        uint8_t byte = 7;
        // After a failed Open, Read returns 0.
        EXPECT_EQ(file.Read(&byte, 1), 0u);
    }
}

}  // namespace
