/*
 * Tests CLineSource, which reads lines from an open CFileSource in text mode. An LF ends a line,
 * one CR right before that LF is dropped, and a 0x1A byte ends the text. Lines may be longer than
 * a buffer load and may cross from one load into the next. Position gives the offset where the
 * next line starts, and Seek resumes reading from such an offset.
 */
#include "base/LineSource.h"

#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Writes bytes to a temporary file and collects lines until ReadLine returns false; it reports
// Failed through failed when that pointer is given.
std::vector<std::string> LinesOf(const std::string& bytes, bool* failed = nullptr)
{
    CTempDir dir;
    const std::string path = dir.File("text");
    WriteFileBytes(path, bytes);
    CFileSource file;
    FileErrorCause cause = FileErrorCause::Generic;
    EXPECT_TRUE(file.Open(path, cause));
    CLineSource source(file);
    EXPECT_EQ(source.FileSize(), bytes.size());
    std::vector<std::string> lines;
    for (std::string line; source.ReadLine(line);)
        lines.push_back(line);
    if (failed)
        *failed = source.Failed();
    return lines;
}

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

// gtest calls PrintTo to name a case in its output.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LineSourceCases : public testing::TestWithParam<LineCase> {};

TEST_P(LineSourceCases, ReadsAsTextMode)
{
    bool failed = true;
    EXPECT_EQ(LinesOf(GetParam().bytes, &failed), GetParam().lines);
    EXPECT_FALSE(failed);
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, LineSourceCases,
    testing::Values(
        LineCase{"Empty", "", {}},
        LineCase{"Lf", "ab\ncd\n", {"ab", "cd"}},
        LineCase{"CrLf", "ab\r\ncd\r\n", {"ab", "cd"}},
        LineCase{"Mixed", "ab\r\ncd\nef\r\n", {"ab", "cd", "ef"}},
        LineCase{"LastLineWithoutLf", "ab\ncd", {"ab", "cd"}},
        LineCase{"LoneCrStays", "a\rb\ncd\r", {"a\rb", "cd\r"}},
        LineCase{"OnlyOneCrDropped", "ab\r\r\n", {"ab\r"}},
        LineCase{"EmptyLinesKept", "\n\r\n\nx", {"", "", "", "x"}},
        LineCase{"EndOfTextAfterLastLine", "ab\r\n\x1A", {"ab"}},
        LineCase{"EndOfTextEndsMidLine", "ab\ncd\x1A" "ef\ngh\n", {"ab", "cd"}},
        LineCase{"EndOfTextFirst", "\x1A" "ab\n", {}},
        LineCase{"EndOfTextAfterLf", "ab\n\x1A\n", {"ab"}},
        LineCase{"NulBytesStay", std::string("a\0b\n", 4), {std::string("a\0b", 3)}}),
    testing::PrintToStringParamName());

// Lines and CR LF pairs that straddle the reads (of 64 KiB or of 128 KiB) come out whole.
TEST(LineSource, LinesSpanBufferLoads)
{
    const std::string longLine(300000, 'x');
    // The first line is one byte short of 64, 128 or 256 KiB, so its CR is the last byte of a load
    // and its LF the first byte of the next; for example, with 65535 'a' bytes the CR is at offset
    // 65535 and the LF at 65536.
    for (size_t first : {65535u, 131071u, 262143u}) {
        const std::string bytes = std::string(first, 'a') + "\r\n" + longLine + "\r\n\x1A" "tail\n";
        const std::vector<std::string> lines = LinesOf(bytes);
        ASSERT_EQ(lines.size(), 2u) << first;
        EXPECT_EQ(lines[0], std::string(first, 'a'));
        EXPECT_EQ(lines[1], longLine);
    }
}

// Position names where each line begins, across buffer loads; Seek goes on from any of
// them, also once an end-of-text byte has ended the text.
TEST(LineSource, PositionNamesEachLinesStartAndSeekGoesOnFromIt)
{
    const std::string bytes = "ab\r\n" + std::string(200000, 'x') + "\ncd\n\x1A" "ef\n";
    CTempDir dir;
    WriteFileBytes(dir.File("text"), bytes);
    CFileSource file;
    FileErrorCause cause = FileErrorCause::Generic;
    ASSERT_TRUE(file.Open(dir.File("text"), cause));
    CLineSource source(file);
    std::vector<uint64_t> starts;
    std::string line;
    for (uint64_t start = source.Position(); source.ReadLine(line); start = source.Position())
        starts.push_back(start);
    // Lines start at 0, at 4 after "ab\r\n", and at 4 + 200000 + 1 = 200005 for "cd".
    EXPECT_EQ(starts, (std::vector<uint64_t>{0, 4, 200005}));
    EXPECT_TRUE(source.Ended());
    source.Seek(200005);
    // Seek clears Ended.
    EXPECT_FALSE(source.Ended());
    ASSERT_TRUE(source.ReadLine(line));
    EXPECT_EQ(line, "cd");
    EXPECT_FALSE(source.ReadLine(line));
    // bytes.size() - 3 is the offset of "ef\n", after the 0x1A byte; reading resumes there.
    source.Seek(bytes.size() - 3);
    ASSERT_TRUE(source.ReadLine(line));
    EXPECT_EQ(line, "ef");
}

}  // namespace
