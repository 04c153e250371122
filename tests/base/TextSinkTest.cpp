/*
 * Tests the text sinks. Text writes turn each LF into CR LF, and the byte count includes every
 * byte actually sent. The file sink writes the same bytes as the in-memory sink, and it keeps a
 * write or open failure as an errno value that Failed, Error and Close report.
 */
#include "base/TextSink.h"

#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

}  // namespace

TEST(TextSink, LineEndsBecomeCrLfAndEveryByteIsCounted)
{
    CStringTextSink sink;
    sink.Write("a\nb\n\n");
    sink.Write('\n');
    sink.Write('x');
    // Each CR and each LF inside a field becomes a blank, so "la\r\nbel\n" gives "la  bel ".
    sink.WriteField("la\r\nbel\n");
    sink.Write("|");
    // Numbers are right-aligned in the given width: -42 in a width of 5 gets two leading blanks.
    sink.WriteInt(-42, 5);
    sink.Write("|");
    sink.WriteUInt(7);
    sink.Write("|");
    // Three decimals in a width of 8: "2.500" is five characters, so it is padded with three
    // blanks.
    sink.WriteFixed(2.5, 3, 8);
    const std::string expected = "a\r\nb\r\n\r\n\r\nxla  bel |  -42|7|   2.500";
    EXPECT_EQ(sink.Text(), expected);
    // The count is taken after translation, so each added CR is counted too.
    EXPECT_EQ(sink.BytesWritten(), expected.size());
    EXPECT_FALSE(sink.Failed());
}

TEST(TextSink, BinaryBytesPassUntranslated)
{
    CStringTextSink sink;
    sink.Write('\n');
    const std::string bytes("\n\r\0\xff\n", 5);
    // WriteBinary leaves LF, CR, NUL and 0xff as they are; only the earlier character write gained
    // a CR, giving 2 + 5 = 7 bytes.
    sink.WriteBinary(bytes.data(), bytes.size());
    EXPECT_EQ(sink.Text(), "\r\n" + bytes);
    EXPECT_EQ(sink.BytesWritten(), 7u);
}

TEST(TextSink, FileGetsTheSameBytesPastTheBufferSize)
{
    CTempDir dir;
    const std::string path = dir.File("out.txt");
    CFileTextSink sink;
    ASSERT_EQ(sink.Open(path), 0);
    std::string expected;
    // The numbers 0 to 29999 take 138890 digits, plus 60000 bytes of CR LF, so 198890 bytes are
    // checked byte for byte.
    for (int i = 0; i < 30000; ++i) {
        sink.WriteInt(i);
        sink.Write("\n");
        expected += std::to_string(i) + "\r\n";
    }
    EXPECT_EQ(sink.Close(), 0);
    EXPECT_EQ(sink.BytesWritten(), expected.size());
    EXPECT_EQ(ReadFileBytes(path), expected);
}

TEST(TextSink, WriteFailureIsRemembered)
{
    CFileTextSink sink;
    // /dev/full opens but fails every write with ENOSPC, and 20000 lines of 12 translated bytes
    // force failing writes.
    ASSERT_EQ(sink.Open("/dev/full"), 0);
    for (int i = 0; i < 20000; ++i)
        sink.Write("0123456789\n");
    EXPECT_TRUE(sink.Failed());
    EXPECT_EQ(sink.Error(), ENOSPC);
    EXPECT_EQ(sink.Close(), ENOSPC);
}

TEST(TextSink, OpenFailureGivesErrno)
{
    CTempDir dir;
    CFileTextSink sink;
    // The parent directory does not exist, so the open fails with ENOENT and the sink stays
    // closed.
    EXPECT_EQ(sink.Open(dir.File("missing/out.txt")), ENOENT);
    EXPECT_FALSE(sink.IsOpen());
}
