/*
 * Checks ResolveBatchPaths, which places one batch row's data file and output on disk, and
 * BatchStatusText, the progress line shown for a row. Blanks, tabs and a trailing CR are trimmed
 * from both ends of each name, but inner blanks are kept. A relative input is taken from the batch
 * file's directory when one is given. A relative output lands in the input's directory, and an
 * absolute one is used as written. An empty or blank output resolves to the input's directory
 * itself, ending in "/".
 */
#include "shell/BatchPaths.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char* name;
    const char* input;
    const char* output;
    const char* batchDir;
    const char* wantInput;
    const char* wantOutput;
};

void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << c.name;
}

// Every batch directory ends in "/", and the expected paths show it is simply prefixed, so
// "trials/a.c3d" becomes "/batch/trials/a.c3d". The output is then placed under that input's
// directory, giving "/batch/trials/b.txt". With an empty batch directory, both names stay
// relative.
const PathCase kPathCases[] = {
    {"BareOutputGoesBesideInput", "/data/a.c3d", "b.txt", "/batch/", "/data/a.c3d", "/data/b.txt"},
    {"RelativeOutputDirUnderInputDir", "/data/a.c3d", "out/b.txt", "/batch/", "/data/a.c3d", "/data/out/b.txt"},
    {"AbsoluteOutputAsWritten", "/data/a.c3d", "/elsewhere/b.dst", "/batch/", "/data/a.c3d", "/elsewhere/b.dst"},
    {"RelativeInputFromBatchDir", "trials/a.c3d", "b.txt", "/batch/", "/batch/trials/a.c3d", "/batch/trials/b.txt"},
    {"DefaultOutputOfRelativeInput", "a.c3d", "a.txt", "/batch/", "/batch/a.c3d", "/batch/a.txt"},
    {"BlanksAndTabsTrimmed", " \t/data/a.c3d \t", "  b.txt\r", "/batch/", "/data/a.c3d", "/data/b.txt"},
    {"InnerBlanksKept", "/my data/a b.c3d", "c d.txt", "/batch/", "/my data/a b.c3d", "/my data/c d.txt"},
    {"EmptyOutputNamesInputDir", "/data/a.c3d", "", "/batch/", "/data/a.c3d", "/data/"},
    {"BlankOutputNamesInputDir", "/data/a.c3d", "   ", "/batch/", "/data/a.c3d", "/data/"},
    {"NoBatchDirLeavesInputRelative", "a.c3d", "b.txt", "", "a.c3d", "b.txt"},
};

class BatchPathsTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(BatchPathsTest, ResolvesInputAndOutput)
{
    const PathCase& c = GetParam();
    // The output is resolved against the already resolved input, so the batch directory reaches
    // the output only through a relative input.
    const BatchRowPaths paths = ResolveBatchPaths(c.input, c.output, c.batchDir);
    EXPECT_EQ(paths.m_strInput, c.wantInput);
    EXPECT_EQ(paths.m_strOutput, c.wantOutput);
}

INSTANTIATE_TEST_SUITE_P(Paths, BatchPathsTest, ::testing::ValuesIn(kPathCases),
                         testing::PrintToStringParamName());

// Only the last path component of each name appears. An output ending in "/" has no file name, so
// the text ends in "To ".
TEST(BatchStatusTextTest, NamesWithoutDirectories)
{
    EXPECT_EQ(BatchStatusText("/data/trial.01.c3d", "/out/dir/trial.dst"),
              "Exporting from trial.01.c3d To trial.dst");
    EXPECT_EQ(BatchStatusText("/data/noext", "/data/"), "Exporting from noext To ");
}

}  // namespace
