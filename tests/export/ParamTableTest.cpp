/*
 * Tests how CParamTable looks up parameters, using tables built by hand instead of read from a
 * file. Numbers stores each value as a 32-bit cell, and AnalogTable sets the group and parameter
 * vectors and their counts directly. The tests then check how analog scale and offset fall back to
 * a default, how elements read as signed values or a default, and that clearing empties the table.
 */
#include "export/ParamTable.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

CParam Numbers(int group, const char* name, int16_t type, std::vector<float> values)
{
    CParam p;
    p.m_strName = name;
    p.m_nGroup = group;
    p.m_nType = type;
    p.m_nCount = static_cast<int16_t>(values.size());
    for (float v : values) {
        uint32_t cell = 0;
        // Type 4 keeps the float's raw bits; byte and word types keep the integer, masked to 8 or
        // 16 bits. For example, 200 as type 1 is stored as 0xC8, and -100 as type 2 as 0xFF9C.
        if (type == 4)
            std::memcpy(&cell, &v, sizeof cell);
        else
            cell = static_cast<uint32_t>(static_cast<int32_t>(v)) & (type == 1 ? 0xFFu : 0xFFFFu);
        p.m_pValues.push_back(cell);
    }
    return p;
}

// A table filled the way a reader fills it: ANALOG with SCALE (real), OFFSET (words),
// a byte and a character parameter; no GEN_SCALE.
CParamTable AnalogTable(float defaultOffset)
{
    CParamTable t(defaultOffset);
    // Parameters name their group by the magnitude of its id: 1 points to ANALOG (-1) and 2 to
    // analog (-2).
    t.m_groups = {CGroup{"ANALOG", 0, -1, ""}, CGroup{"analog", 0, -2, ""}};
    t.m_params = {Numbers(1, "SCALE", 4, {0.5f, -2.0f}), Numbers(1, "OFFSET", 2, {-100}),
                  Numbers(1, "BITS", 1, {200}), Numbers(2, "GEN_SCALE", 4, {9.0f})};
    CParam text;
    text.m_strName = "LABELS";
    text.m_nGroup = 1;
    text.m_nType = -1;
    text.m_nCount = 1;
    text.m_arrStrings = {"EMG1"};
    t.m_params.push_back(text);
    // The counts are set by hand to match the vectors, so the clearing test can check that both
    // drop to zero.
    t.m_nGroups = static_cast<int>(t.m_groups.size());
    t.m_nParams = static_cast<int>(t.m_params.size());
    return t;
}

TEST(ParamTable, ScaleAndOffsetFallBackToOneAndTheReadersOffset)
{
    struct Case {
        float defaultOffset;
        int channel;
        float scale, offset;
    };
    // Channel 0 reads SCALE[0] 0.5 and OFFSET[0] -100. Channel 1 still has SCALE[1] -2 but is past
    // OFFSET's one value, so it gets the reader's offset. Channel 2 and channel -1 are past both,
    // so they get 1 and that offset.
    const Case cases[] = {
        {2048.0f, 0, 0.5f, -100.0f}, {2048.0f, 1, -2.0f, 2048.0f}, {2048.0f, 2, 1.0f, 2048.0f},
        {0.0f, 1, -2.0f, 0.0f},      {0.0f, -1, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const CParamTable t = AnalogTable(c.defaultOffset);
        EXPECT_EQ(t.GetAnalogScale(c.channel), c.scale) << c.defaultOffset << " " << c.channel;
        EXPECT_EQ(t.GetAnalogOffset(c.channel), c.offset) << c.defaultOffset << " " << c.channel;
        // GEN_SCALE sits in the second group of the same name, which lookups never reach.
        EXPECT_EQ(t.GetGeneralScale(), 1.0f);
    }
}

TEST(ParamTable, ElementsReadSignedAndOnlyWhereANumberIsStored)
{
    const CParamTable t = AnalogTable(2048.0f);
    // Group and parameter names match in any case; the byte cell 0xC8 read as signed gives -56.
    EXPECT_EQ(t.GetElement("analog", "bits", 0, 7.0f), -56.0f);
    // GetValue reads the same byte cell unsigned.
    EXPECT_EQ(t.GetParam("ANALOG", "BITS")->GetValue(0), 200.0);
    // A character parameter stores no number, so the default comes back.
    EXPECT_EQ(t.GetElement("ANALOG", "LABELS", 0, 7.0f), 7.0f);
    // Index 1 is past OFFSET's single value.
    EXPECT_EQ(t.GetElement("ANALOG", "OFFSET", 1, 7.0f), 7.0f);
    EXPECT_EQ(t.GetElement("POINT", "RATE", 0, 7.0f), 7.0f);
    // Real values get the requested two decimals, while the byte value prints as a whole number
    // without them.
    EXPECT_EQ(CParamTable::FormatParamValue(t.GetParam("ANALOG", "SCALE"), 1, 2), "-2.00");
    EXPECT_EQ(CParamTable::FormatParamValue(t.GetParam("ANALOG", "BITS"), 0, 2), "200");
}

TEST(ParamTable, ClearingDropsEveryRecordSoNothingIsFound)
{
    CParamTable t = AnalogTable(2048.0f);
    ASSERT_EQ(t.FindParameter("ANALOG", "OFFSET"), 1);
    t.ClearParams();
    EXPECT_EQ(t.FindParameter("ANALOG", "OFFSET"), -1);
    EXPECT_EQ(t.m_nGroups + t.m_nParams, 0);
    // With nothing left to find, the offset falls back to the value given to the constructor.
    EXPECT_EQ(t.GetAnalogOffset(0), 2048.0f);
}

}  // namespace
