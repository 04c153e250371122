/*
 * Tests how the C3D reader walks the parameter section. Each test builds a file with CC3dFixture,
 * reads it back through CC3dReadHarness and checks the groups and parameters that result. The
 * parameterised walk damages one record or the built bytes, then checks which parameters survive,
 * for both Intel and Mips formats. Other tests check that fields are kept, that names stop at a
 * NUL, that character arrays are split into strings, and that unknown types are handled. The TRIAL
 * tests check that the group's start and end fields must agree with the header's frames.
 */
#include "C3dReadHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A group and three parameters PA, PB, PC; each case breaks PB.
CC3dFixture Walk(ProcessorFormat format)
{
    // The group is m_records[0], then PA, PB and PC at 1 to 3, which PB() relies on. With this
    // shape, point 0 ends up with 8 samples, and the walk test checks that count.
    CC3dFixture f(format, false);
    f.SetShape(1, 0, 0, 2);
    f.AddGroup(-1, "POINT", "points");
    f.AddWords(1, "PA", {2}, {7, -7});
    f.AddWords(1, "PB", {3}, {1, 2, 3});
    f.AddReals(1, "PC", {}, {2.5f});
    return f;
}

// Joins the parameter names with commas, in the order they were read. No parameters gives "",
// which is how the cases that keep nothing are written.
std::string ParamNames(const CC3d& r)
{
    std::string names;
    for (const CParam& p : r.m_params)
        names += (names.empty() ? "" : ",") + p.m_strName;
    return names;
}

// breakIt changes the fixture before Build, and breakBytes changes the serialised file after it.
// Either may be null. expected is the ParamNames string.
struct WalkCase {
    const char* name;
    std::function<void(CC3dFixture&)> breakIt;
    std::function<void(std::vector<uint8_t>&)> breakBytes;
    const char* expected;
};

// PrintToStringParamName prints the case through this function, so each test instance is named
// after c.name.
void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParameterWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(ParameterWalk, EndsAtTheFirstTerminatorOrMalformedRecord)
{
    // The same damage must give the same result in both byte orders.
    for (ProcessorFormat format : {ProcessorFormat::Intel, ProcessorFormat::Mips}) {
        CC3dFixture f = Walk(format);
        if (GetParam().breakIt)
            GetParam().breakIt(f);
        std::vector<uint8_t> bytes = f.Build();
        if (GetParam().breakBytes)
            GetParam().breakBytes(bytes);
        CC3dReadHarness h;
        // The read must succeed even with a damaged record: the walk just stops there. Box() is
        // shown only if the read fails.
        ASSERT_TRUE(h.ReadBytes(bytes)) << h.Box();
        EXPECT_EQ(ParamNames(h.C3d()), GetParam().expected);
        // The count field must stay in step with the vector, even when the walk stops early.
        EXPECT_EQ(h.C3d().m_nParams, static_cast<int>(h.C3d().m_params.size()));
        // Damaged records are dropped without any message to the user.
        EXPECT_TRUE(h.Ui().calls.empty());
        // The point data after the parameter section is still read.
        EXPECT_EQ(h.C3d().m_points[0].m_pSamples.Size(), 8u);
    }
}

// Returns the offset of the first match, or bytes.size() when the text is absent, because
// std::search then returns end.
size_t Find(const std::vector<uint8_t>& bytes, const std::string& text)
{
    return static_cast<size_t>(std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) - bytes.begin());
}

// Index 2, because the group record is 0 and PA is 1.
C3dFixtureRecord& PB(CC3dFixture& f) { return f.m_records[2]; }

INSTANTIATE_TEST_SUITE_P(
    Table, ParameterWalk,
    testing::Values(
        WalkCase{"AllRecords", nullptr, nullptr, "PA,PB,PC"},
        WalkCase{"ZeroOffsetKeepsTheRecord",
                 [](CC3dFixture& f) { PB(f).bOffsetSet = true; PB(f).nOffset = 0; }, nullptr, "PA,PB"},
        WalkCase{"NegativeOffset",
                 [](CC3dFixture& f) { PB(f).bOffsetSet = true; PB(f).nOffset = -5; }, nullptr, "PA"},
        WalkCase{"NegativeDimensionCount", [](CC3dFixture& f) { PB(f).bDimCountSet = true; PB(f).nDimCount = -1; }, nullptr, "PA"},
        WalkCase{"EmptyNameIsTheEnd", [](CC3dFixture& f) { PB(f).strName.clear(); }, nullptr, "PA"},
        WalkCase{"GroupNegativeOffset",
                 [](CC3dFixture& f) { f.m_records[0].bOffsetSet = true; f.m_records[0].nOffset = -1; }, nullptr, ""},
        WalkCase{"LastRecordRunsPastTheSectionEnd",
                 [](CC3dFixture& f) {
                     // AddWords appends a new record. Its copy replaces PC, and pop_back removes
                     // the appended duplicate, so PC stays the last record. Its 255 x 2 = 510
                     // words overrun a one-block section, yet PC is still kept.
                     f.m_records[3] = f.AddWords(1, "PC", {255, 2}, std::vector<int16_t>(510, 5));
                     f.m_records.pop_back();
                     f.m_nSectionBlocks = 1;
                 },
                 nullptr, "PA,PB,PC"},
        WalkCase{"SectionOfNoBlocks", [](CC3dFixture& f) { f.m_nSectionBlocks = 0; }, nullptr, ""},
        WalkCase{"ValuesPastTheRecord",
                 [](CC3dFixture& f) { PB(f).bOffsetSet = true; PB(f).nOffset = 6; }, nullptr, "PA"},
        WalkCase{"DimensionsOverflow",
                 [](CC3dFixture& f) { PB(f).dims = {255, 255}; PB(f).bOffsetSet = true; PB(f).nOffset = 13; },
                 nullptr, "PA"},
        WalkCase{"CharacterCountOverflow",
                 [](CC3dFixture& f) {
                     // A character array of width 0 and 255 x 255 = 65025 strings. Such an element
                     // count ends the walk before PB is kept.
                     PB(f).nType = -1;
                     PB(f).dims = {0, 255, 255};
                     PB(f).values.clear();
                 },
                 nullptr, "PA"},
        WalkCase{"FileEndsInsideARecord", nullptr,
                 [](std::vector<uint8_t>& b) { b.resize(Find(b, "PB") + 5); }, "PA"}),
    testing::PrintToStringParamName());

// Checks that a group's negative number and its lock flag, a parameter's positive group number,
// its dimensions and its description all come back unchanged.
TEST(C3dParameters, RecordsKeepTheirFields)
{
    CC3dFixture f(ProcessorFormat::Mips, true);
    f.SetShape(0, 1, 1, 1);
    f.AddGroup(-3, "FORCE_PLATFORM", "Force platform parameters").bLocked = true;
    // Byte value 200 must read back as 200.0, not as a signed byte.
    f.AddBytes(3, "BYTES", {2, 2}, {1, 2, 200, 4}).strDescription = "four bytes";
    f.AddWords(3, "WORD", {}, {-300}).bLocked = true;
    CC3dReadHarness h;
    ASSERT_TRUE(h.Read(f));
    const CC3d& r = h.C3d();
    ASSERT_EQ(r.m_nGroups, 1);
    EXPECT_EQ(r.m_groups[0].m_strName, "FORCE_PLATFORM");
    EXPECT_EQ(r.m_groups[0].m_nNumber, -3);
    // A locked group reads back as 1, and an unlocked parameter as 0.
    EXPECT_EQ(r.m_groups[0].m_bLocked, 1);
    EXPECT_EQ(r.m_groups[0].m_strDescription, "Force platform parameters");
    const CParam& bytes = r.m_params[0];
    EXPECT_EQ(bytes.m_nGroup, 3);
    EXPECT_EQ(bytes.m_bLocked, 0);
    EXPECT_EQ(bytes.m_nType, 1);
    EXPECT_EQ(bytes.m_nDims, 2);
    EXPECT_EQ(bytes.m_pDims, (std::vector<uint8_t>{2, 2}));
    EXPECT_EQ(bytes.m_nCount, 4);
    EXPECT_EQ(bytes.GetValue(2), 200.0);
    EXPECT_EQ(bytes.m_strDescription, "four bytes");
    EXPECT_EQ(r.m_params[1].m_bLocked, 1);
    EXPECT_EQ(r.m_params[1].m_nCount, 1);
    EXPECT_EQ(r.m_params[1].GetValue(0), -300.0);
    // A scalar has no dimensions but a count of 1.
    EXPECT_EQ(r.m_params[1].m_nDims, 0);
}

// The strings are built with explicit lengths so the embedded NULs reach the file. Reading keeps
// only the text before the first NUL.
TEST(C3dParameters, NamesAndDescriptionsEndAtANul)
{
    CC3dFixture f(ProcessorFormat::Intel, false);
    f.AddGroup(-1, std::string("PO\0XY", 5), std::string("desc\0junk", 9));
    f.AddWords(1, std::string("AB\0C", 4), {}, {1}).strDescription = std::string("d\0e", 3);
    CC3dReadHarness h;
    ASSERT_TRUE(h.Read(f));
    EXPECT_EQ(h.C3d().m_groups[0].m_strName, "PO");
    EXPECT_EQ(h.C3d().m_groups[0].m_strDescription, "desc");
    EXPECT_EQ(h.C3d().m_params[0].m_strName, "AB");
    EXPECT_EQ(h.C3d().m_params[0].m_strDescription, "d");
}

// Each of the 300 parameters is kept in file order. FindParameter matches "many" and "p300"
// against MANY and P300, which shows the lookup ignores case. It returns the zero-based index 299.
TEST(C3dParameters, MoreThan255ParametersAreAllKept)
{
    CC3dFixture f(ProcessorFormat::Dec, false);
    f.AddGroup(-1, "MANY");
    for (int i = 1; i <= 300; ++i)
        f.AddWords(1, "P" + std::to_string(i), {}, {static_cast<int16_t>(i)});
    CC3dReadHarness h;
    ASSERT_TRUE(h.Read(f));
    EXPECT_EQ(h.C3d().m_nParams, 300);
    const int index = h.C3d().FindParameter("many", "p300");
    ASSERT_EQ(index, 299);
    EXPECT_EQ(h.C3d().m_params[index].GetValue(0), 300.0);
}

struct CharCase {
    const char* name;
    std::vector<uint8_t> dims;
    std::string bytes;
    std::vector<std::string> strings;
};

void PrintTo(const CharCase& c, std::ostream* os)
{
    *os << c.name;
}

class CharacterArrays : public testing::TestWithParam<CharCase> {};

// Each string is one slice as wide as the first dimension, with blanks and tabs trimmed and any
// text after a NUL cut off. Character arrays keep no numeric values: GetValue gives 0 and
// FormatParamValue gives "".
TEST_P(CharacterArrays, AreCutIntoSlicesOfTheFirstDimension)
{
    const CharCase& c = GetParam();
    CC3dFixture f(ProcessorFormat::Intel, false);
    f.AddGroup(-1, "POINT");
    f.AddRaw(1, "LABELS", -1, c.dims, std::vector<uint8_t>(c.bytes.begin(), c.bytes.end()));
    CC3dReadHarness h;
    ASSERT_TRUE(h.Read(f));
    ASSERT_EQ(h.C3d().m_nParams, 1);
    const CParam& p = h.C3d().m_params[0];
    EXPECT_EQ(p.m_arrStrings, c.strings);
    EXPECT_EQ(p.m_nCount, static_cast<int16_t>(c.strings.size()));
    EXPECT_TRUE(p.m_pValues.empty());
    EXPECT_EQ(p.GetValue(0), 0.0);
    EXPECT_EQ(CC3d::FormatParamValue(&p, 0, 3), "");
}

// For example, dims {4, 3} over "AB  CDEFGH  " give "AB  ", "CDEF" and "GH  ", trimmed to AB, CDEF
// and GH. With {2, 2, 2}, the 2 x 2 trailing dimensions make four strings of width 2.
INSTANTIATE_TEST_SUITE_P(
    Table, CharacterArrays,
    testing::Values(CharCase{"BlankPadded", {4, 3}, "AB  CDEFGH  ", {"AB", "CDEF", "GH"}},
                    CharCase{"OneDimensionIsOneString", {12}, " HELLO WORLD", {"HELLO WORLD"}},
                    CharCase{"NulPaddedKeepsEveryString", {4, 3}, std::string("AB\0\0CD\0\0EF\0\0", 12),
                             {"AB", "CD", "EF"}},
                    CharCase{"JunkAfterNul", {4, 2}, std::string("A\0xyB\0zz", 8), {"A", "B"}},
                    CharCase{"ThreeDimensions", {2, 2, 2}, "abcdefgh", {"ab", "cd", "ef", "gh"}},
                    CharCase{"NoDimensions", {}, "X", {"X"}},
                    CharCase{"ZeroWidth", {0, 3}, "", {"", "", ""}},
                    CharCase{"TabsTrimmed", {4, 2}, "\tAB\t C ", {"AB", "C"}}),
    testing::PrintToStringParamName());

// Types 3 and 0 are not numeric types the reader knows. Their count still comes from the
// dimensions (2 and 5), but they keep no values. AFTER is still read, so the walk goes on past
// them.
TEST(C3dParameters, UnknownTypesKeepShapeButNoValues)
{
    CC3dFixture f(ProcessorFormat::Intel, false);
    f.AddGroup(-1, "G");
    f.AddRaw(1, "T3", 3, {2}, {1, 2, 3, 4, 5, 6});
    f.AddRaw(1, "T0", 0, {5}, {});
    f.AddWords(1, "AFTER", {}, {9});
    CC3dReadHarness h;
    ASSERT_TRUE(h.Read(f));
    const CParam& t3 = h.C3d().m_params[0];
    EXPECT_EQ(t3.m_nType, 3);
    EXPECT_EQ(t3.m_nCount, 2);
    EXPECT_TRUE(t3.m_pValues.empty());
    EXPECT_EQ(t3.GetValue(0), 0.0);
    EXPECT_EQ(CC3d::FormatParamValue(&t3, 0, 0), "");
    EXPECT_EQ(h.C3d().m_params[1].m_nCount, 5);
    EXPECT_EQ(h.C3d().m_params[2].GetValue(0), 9.0);
}

// firstFrame goes into the header. add puts TRIAL parameters into group 7, and passes says whether
// the read should succeed.
struct TrialCase {
    const char* name;
    uint16_t firstFrame;
    std::function<void(CC3dFixture&)> add;
    bool passes;
};

void PrintTo(const TrialCase& c, std::ostream* os)
{
    *os << c.name;
}

class TrialFrames : public testing::TestWithParam<TrialCase> {};

TEST_P(TrialFrames, MustMatchTheHeader)
{
    CC3dFixture f(ProcessorFormat::Intel, false);
    // With first frame 1, this shape matches the start field 1 and the end field 2.
    f.SetShape(1, 0, 0, 2, GetParam().firstFrame);
    f.AddGroup(-7, "TRIAL");
    GetParam().add(f);
    CC3dReadHarness h;
    EXPECT_EQ(h.Read(f), GetParam().passes);
    if (GetParam().passes) {
        EXPECT_TRUE(h.Ui().calls.empty());
        return;
    }
    // A mismatch shows exactly one message and logs nothing. It leaves the file unloaded, with no
    // parameters.
    ASSERT_EQ(h.Ui().calls.size(), 1u);
    EXPECT_EQ(h.Ui().calls[0],
              "message: This file has extra frames defined in the TRIAL group.  \nPlease contact Kestrova, Inc.");
    EXPECT_EQ(h.Log(), "");
    EXPECT_EQ(h.C3d().m_nParams, 0);
    EXPECT_EQ(h.C3d().m_bLoaded, 0);
}

// Each field becomes a word array whose one dimension is its length.
void Fields(CC3dFixture& f, std::vector<int16_t> start, std::vector<int16_t> end)
{
    f.AddWords(7, "ACTUAL_START_FIELD", {static_cast<uint8_t>(start.size())}, start);
    f.AddWords(7, "ACTUAL_END_FIELD", {static_cast<uint8_t>(end.size())}, end);
}

// A field's two words form one number, low word first. In LowHalfUnsigned, -25536 read as unsigned
// is 65536 - 25536 = 40000, which matches first frame 40000. A nonzero high word, as in
// HighHalfCounts, fails. Fields with one element, a missing end field, characters or a type
// without values are not checked. Reals are truncated: 1.9 becomes 1 and 2.7 becomes 2. NaN reads
// as 0, which differs from the first frame 1.
INSTANTIATE_TEST_SUITE_P(
    Table, TrialFrames,
    testing::Values(
        TrialCase{"Matching", 1, [](CC3dFixture& f) { Fields(f, {1, 0}, {2, 0}); }, true},
        TrialCase{"ExtraStartFrames", 1, [](CC3dFixture& f) { Fields(f, {2, 0}, {2, 0}); }, false},
        TrialCase{"ExtraEndFrames", 1, [](CC3dFixture& f) { Fields(f, {1, 0}, {5, 0}); }, false},
        TrialCase{"LowHalfUnsigned", 40000,
                  [](CC3dFixture& f) { Fields(f, {-25536, 0}, {-25535, 0}); }, true},
        TrialCase{"HighHalfCounts", 1, [](CC3dFixture& f) { Fields(f, {1, 1}, {2, 0}); }, false},
        TrialCase{"OneElementPasses", 1, [](CC3dFixture& f) { Fields(f, {9}, {9}); }, true},
        TrialCase{"EndMissingPasses", 1,
                  [](CC3dFixture& f) { f.AddWords(7, "ACTUAL_START_FIELD", {2}, {9, 0}); }, true},
        TrialCase{"CharactersPass", 1,
                  [](CC3dFixture& f) {
                      f.AddChars(7, "ACTUAL_START_FIELD", {1, 2}, {"9", "9"});
                      f.AddChars(7, "ACTUAL_END_FIELD", {1, 2}, {"9", "9"});
                  },
                  true},
        TrialCase{"DroppedValuesPass", 1,
                  [](CC3dFixture& f) {
                      f.AddRaw(7, "ACTUAL_START_FIELD", 3, {2}, {0, 0, 0, 0, 0, 0});
                      f.AddRaw(7, "ACTUAL_END_FIELD", 3, {2}, {0, 0, 0, 0, 0, 0});
                  },
                  true},
        TrialCase{"RealsTruncated", 1,
                  [](CC3dFixture& f) {
                      f.AddReals(7, "ACTUAL_START_FIELD", {2}, {1.9f, 0.0f});
                      f.AddReals(7, "ACTUAL_END_FIELD", {2}, {2.7f, 0.0f});
                  },
                  true},
        TrialCase{"NanRealsAreZero", 1,
                  [](CC3dFixture& f) {
                      f.AddReals(7, "ACTUAL_START_FIELD", {2}, {std::nanf(""), 0.0f});
                      f.AddReals(7, "ACTUAL_END_FIELD", {2}, {2.0f, 0.0f});
                  },
                  false}),
    testing::PrintToStringParamName());

}  // namespace
