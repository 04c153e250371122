/*
 * Checks how CBatchList turns one text line into a row of four texts (data file, output, start
 * frame, end frame), and how ReadBatchFile loads a whole file into such a list. When a line has no
 * comma, the output is the input with its last extension replaced by ".txt", and both frames are
 * "-1". RowFault reports why a stored row cannot run. A read first empties the list, so rows from
 * before never survive it, even when the file cannot be read.
 */
#include "shell/BatchList.h"

#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace {

// One parameterised case: the line given to AddLine and the four texts expected in the parallel
// arrays at index 0.
struct RowCase {
    const char* name;
    const char* line;
    const char* input;
    const char* output;
    const char* start;
    const char* end;
};

// Lets gtest name each instance by its case name instead of dumping the struct's bytes.
void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}

// A relative input's default output keeps only the file name ("sub/walk.C3D" gives "walk.txt"),
// while an absolute one keeps its directory and any blanks before it. An upper-case extension is
// replaced too, and a line with no dot just gains ".txt" ("   " gives "   .txt"). When commas are
// present, fields are kept unstripped and unparsed, and fields past the fourth are dropped.
const RowCase kRowCases[] = {
    {"InputOnlyGetsTxtBesideIt", "/data/walk.c3d", "/data/walk.c3d", "/data/walk.txt", "-1", "-1"},
    {"RelativeInputNamesTheFileAlone", "sub/walk.C3D", "sub/walk.C3D", "walk.txt", "-1", "-1"},
    {"BlanksBeforeAnAbsoluteInput", "  /data/walk.c3d", "  /data/walk.c3d", "  /data/walk.txt", "-1", "-1"},
    {"OnlyTheLastDotStartsTheExtension", "/d.v2/trial.01.c3d", "/d.v2/trial.01.c3d", "/d.v2/trial.01.txt", "-1", "-1"},
    {"TrailingCommaGivesEmptyOutput", "a.c3d,", "a.c3d", "", "-1", "-1"},
    {"AllFourFields", "a.c3d,b.dst,10,20", "a.c3d", "b.dst", "10", "20"},
    {"EmptyFieldsArePresent", "a.c3d,,,", "a.c3d", "", "", ""},
    {"StartWithoutEnd", "a.c3d,b.txt,5", "a.c3d", "b.txt", "5", "-1"},
    {"FieldsAfterTheFourthIgnored", "a.c3d,b.txt,1,2,3,junk", "a.c3d", "b.txt", "1", "2"},
    {"TextsStoredAsRead", " a.c3d , b.txt ,x7, 9", " a.c3d ", " b.txt ", "x7", " 9"},
    {"BlankLineIsARow", "   ", "   ", "   .txt", "-1", "-1"},
};

class BatchRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(BatchRowTest, LineGivesTheFourTexts)
{
    const RowCase& c = GetParam();
    CBatchList list;
    // AddLine accepts every line in the table, even blank ones, so each case yields exactly one
    // row.
    ASSERT_TRUE(list.AddLine(c.line));
    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list.m_arrInput[0], c.input);
    EXPECT_EQ(list.m_arrOutput[0], c.output);
    EXPECT_EQ(list.m_arrStartFrame[0], c.start);
    EXPECT_EQ(list.m_arrEndFrame[0], c.end);
}

INSTANTIATE_TEST_SUITE_P(Rows, BatchRowTest, ::testing::ValuesIn(kRowCases),
                         testing::PrintToStringParamName());

// The data holds the line ends "\r\n\r\n\n\r\n". Split on LF with a trailing CR dropped, these
// give empty lines that must not become rows, so the four data rows stay at indexes 0 to 3 in all
// four arrays.
TEST(BatchFileTest, EmptyLinesSkippedAndRowsStayAligned)
{
    CTempDir dir;
    // LF and CR LF line ends mixed, a CR-only line, blank lines between rows and no
    // line end after the last row.
    WriteFileBytes(dir.File("rows.txt"),
               "a.c3d,x.txt,1,2\r\n\r\n\n\r\nb.c3d\n\r\nc.c3d,,3\r\n\nd.c3d,y.dst,4,5");
    CBatchList list;
    // This row is there before the read and must be gone after it, which shows ReadBatchFile
    // replaces rather than appends.
    list.AddLine("stale.c3d");
    ASSERT_TRUE(ReadBatchFile(dir.File("rows.txt"), list));

    const std::vector<std::string> input{"a.c3d", "b.c3d", "c.c3d", "d.c3d"};
    // "b.c3d" has no comma and gets the default "b.txt". "c.c3d,,3" keeps its explicit empty
    // output and, having only three fields, gets end "-1".
    const std::vector<std::string> output{"x.txt", "b.txt", "", "y.dst"};
    const std::vector<std::string> start{"1", "-1", "3", "4"};
    const std::vector<std::string> end{"2", "-1", "-1", "5"};
    EXPECT_EQ(list.m_arrInput, input);
    EXPECT_EQ(list.m_arrOutput, output);
    EXPECT_EQ(list.m_arrStartFrame, start);
    EXPECT_EQ(list.m_arrEndFrame, end);
}

// RowFault gives null for a runnable row and otherwise a reason. An input of only blanks or tabs
// counts as empty. A NUL in any of the first four fields is reported, and for ",\0" the NUL wins
// over the empty input.
TEST(BatchRowTest, RowsThatCannotRunSayWhy)
{
    using namespace std::string_literals;
    // The s suffix builds std::string literals, so the embedded NUL bytes survive instead of
    // ending the text at the NUL.
    const std::pair<std::string, const char*> cases[] = {
        {"a.c3d", nullptr},
        {"a.c3d,,,", nullptr},
        {",,,", "has no data file"},
        {" \t ,out.dst", "has no data file"},
        {"   ", "has no data file"},
        {"a\0b.c3d"s, "holds a NUL byte"},
        {"a.c3d,o\0ut.dst"s, "holds a NUL byte"},
        {"a.c3d,out.dst,1\0,2"s, "holds a NUL byte"},
        {"a.c3d,out.dst,1,\0"s, "holds a NUL byte"},
        {"\0,out.dst"s, "holds a NUL byte"},
        {",\0"s, "holds a NUL byte"},
    };
    for (const auto& [line, fault] : cases) {
        CBatchList list;
        ASSERT_TRUE(list.AddLine(line));
        const char* found = list.RowFault(0);
        EXPECT_EQ(found ? std::string(found) : "", fault ? std::string(fault) : "") << line;
    }
}

// A missing file and a directory both make the read fail, and in both cases the earlier row is
// still removed.
TEST(BatchFileTest, UnreadableFileGivesNoRows)
{
    CTempDir dir;
    CBatchList list;
    list.AddLine("stale.c3d");
    EXPECT_FALSE(ReadBatchFile(dir.File("missing.txt"), list));
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_FALSE(ReadBatchFile(dir.Path(), list));
    EXPECT_EQ(list.GetCount(), 0u);
}

}  // namespace
