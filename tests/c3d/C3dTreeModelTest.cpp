/*
 * Tests the check-tree model on a CC3dDoc filled in memory, with no file read. BuildTree lays out
 * the header, parameter and data branches with their item codes and labels. RecordCode and
 * ReadItemCode pack and unpack those codes, ToggleItem flips the selection masks behind a clicked
 * code, and PictureForCode picks a check picture from those masks. Each case starts from Load,
 * whose InitSelection and UpdateSelectionState calls leave every mask fully selected.
 */
#include "c3d/C3dDoc.h"
#include "export/CheckTree.h"
#include "shell/Tavix2App.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

namespace {

using namespace checktree;

CGroup Group(const std::string& name, int number)
{
    CGroup g;
    g.m_strName = name;
    g.m_nNumber = number;
    return g;
}

CParam Param(const std::string& name, int group, std::vector<std::string> strings = {}, int16_t type = -1)
{
    CParam p;
    p.m_strName = name;
    p.m_nGroup = group;
    p.m_nType = type;
    p.m_arrStrings = std::move(strings);
    // m_nCount follows the number of strings, so parameters given no strings have count 0.
    p.m_nCount = static_cast<int16_t>(p.m_arrStrings.size());
    return p;
}

// A document as the open step leaves it, built in memory: groups POINT (-1) and
// ANALOG (-2), parameters in array order, three channels with two labels, and the
// given number of points.
class C3dTreeModelTest : public ::testing::Test {
protected:
    C3dTreeModelTest() : app(ui), doc(app) {}

    void Load(std::size_t points = 2)
    {
        CC3d& r = doc.m_reader;
        r.m_groups = {Group("POINT", -1), Group("ANALOG", -2)};
        r.m_params = {Param("LABELS", 1, {"HEEL", "TOE"}), Param("LABELS", 2, {"EMG1", "EMG2"}),
                      Param("USED", 2, {}, 2), Param("STRAY", 9, {}, 2)};
        r.m_nGroups = 2;
        r.m_nParams = 4;
        // Three channels but only two ANALOG labels, so the third channel is shown with a
        // generated label.
        r.m_analog.resize(3);
        r.m_points.resize(points);
        r.m_nAnalogChannels = 3;
        r.m_nPoints = static_cast<uint16_t>(points);
        // InitSelection runs before UpdateSelectionState, and the document is only marked loaded
        // after both.
        doc.InitSelection();
        doc.UpdateSelectionState();
        doc.m_bDocLoaded = 1;
    }

    std::string Masks() const
    {
        // The header byte is written as '0' plus its value, so a stored 2 would show as 2.
        return std::string(1, char('0' + doc.m_bHeaderSel)) + " " + doc.m_strGroupSel + " " + doc.m_strParamSel +
               " " + doc.m_strAnalogSel + " " + doc.m_strPointSel;
    }

    // Members initialise in declaration order, and the constructor passes ui to app and app to
    // doc, so this order must be kept.
    CScriptedUi ui;
    CTavix2App app;
    CC3dDoc doc;
};

TEST_F(C3dTreeModelTest, TreeShowsRecordsUnderTheirBranchesWithCodesAndLabels)
{
    Load();
    const CTreeNode root = BuildTree(doc, "walk.c3d");
    EXPECT_EQ(root.m_strText, "walk.c3d");
    EXPECT_EQ(root.m_nPicture, kRootPicture);
    ASSERT_EQ(root.m_children.size(), 3u);
    EXPECT_EQ(root.m_children[0].m_strText, "Header Information");
    EXPECT_EQ(root.m_children[0].m_nCode, 1);

    const CTreeNode& params = root.m_children[1];
    ASSERT_EQ(params.m_children.size(), 2u);
    EXPECT_EQ(params.m_children[1].m_strText, "ANALOG");
    // A group's code is 21 followed by its position among the groups; ANALOG is second, so it gets
    // 2101.
    EXPECT_EQ(params.m_children[1].m_nCode, 2101);
    // Parameter codes carry the index in the whole parameter array; STRAY (group 9) is shown nowhere.
    ASSERT_EQ(params.m_children[1].m_children.size(), 2u);
    // ANALOG's LABELS is at array index 1, so it gets 2201 even though it is the first parameter
    // under its group.
    EXPECT_EQ(params.m_children[1].m_children[0].m_nCode, 2201);
    EXPECT_EQ(params.m_children[1].m_children[1].m_strText, "USED");
    EXPECT_EQ(params.m_children[1].m_children[1].m_nCode, 2202);

    const CTreeNode& data = root.m_children[2];
    EXPECT_EQ(data.m_nCode, 3);
    const CTreeNode& analog = data.m_children[0];
    EXPECT_EQ(analog.m_nCode, 31);
    std::vector<std::string> labels;
    for (const CTreeNode& n : analog.m_children)
        labels.push_back(n.m_strText);
    // The unlabelled third channel is named from its one-based number in two digits.
    EXPECT_EQ(labels, (std::vector<std::string>{"EMG1", "EMG2", "Channel 03"}));
    // Codes stay zero-based, so that third channel is 3102.
    EXPECT_EQ(analog.m_children[2].m_nCode, 3102);
    EXPECT_EQ(data.m_children[1].m_strText, "Marker");
    EXPECT_EQ(data.m_children[1].m_children[1].m_strText, "TOE");
    EXPECT_EQ(data.m_children[1].m_children[1].m_nCode, 3201);
}

TEST_F(C3dTreeModelTest, ItemCodesReadBackWhole)
{
    struct Case {
        int kind, sub, index;
        int32_t code;
    };
    // A code is the kind, then the sub-kind, then the index in at least two digits: index 0 gives
    // 2100, 7 gives 2207, 100 gives 32100 and 65535 gives 3265535.
    const Case cases[] = {{2, 1, 0, 2100}, {2, 2, 7, 2207}, {3, 1, 99, 3199}, {3, 2, 100, 32100}, {3, 2, 65535, 3265535}};
    for (const Case& c : cases) {
        EXPECT_EQ(RecordCode(c.kind, c.sub, c.index), c.code);
        const CItemCode back = ReadItemCode(c.code);
        EXPECT_EQ(back.m_nKind, c.kind);
        EXPECT_EQ(back.m_nSubKind, c.sub);
        EXPECT_EQ(back.m_nIndex, c.index) << c.code;
    }
    // A branch code reads back with -1 where a part is missing: 31 has no index and 3 has no
    // sub-kind.
    EXPECT_EQ(ReadItemCode(31).m_nIndex, -1);
    EXPECT_EQ(ReadItemCode(3).m_nSubKind, -1);
}

TEST_F(C3dTreeModelTest, DoubleClickToggles)
{
    // Masks shown as: header, groups, parameters, analog, points.
    struct Case {
        const char* what;
        std::vector<int32_t> clicks;
        const char* masks;
    };
    // Each case starts from a fresh Load with every mask set. In these cases, a branch click
    // clears all its records unless none is selected, in which case it selects them all. A group
    // click changes only the group's own bit, and 2203 clears STRAY, the hidden fourth parameter.
    const Case cases[] = {
        {"header", {1}, "0 11 1111 111 11"},
        {"header twice", {1, 1}, "1 11 1111 111 11"},
        {"group alone, not its parameters", {2101}, "1 10 1111 111 11"},
        {"one parameter", {2203}, "1 11 1110 111 11"},
        {"Parameters branch", {2}, "1 00 0000 111 11"},
        {"partial Parameters deselects all", {2101, 2}, "1 00 0000 111 11"},
        {"then selects all", {2101, 2, 2}, "1 11 1111 111 11"},
        {"one channel", {3101}, "1 11 1111 101 11"},
        {"Analog branch", {31}, "1 11 1111 000 11"},
        {"Marker branch", {32}, "1 11 1111 111 00"},
        {"partial Data deselects channels and points", {3200, 3}, "1 11 1111 000 00"},
        {"Data twice", {3, 3}, "1 11 1111 111 11"},
        {"root changes nothing", {0}, "1 11 1111 111 11"},
    };
    for (const Case& c : cases) {
        Load();
        for (int32_t code : c.clicks)
            ToggleItem(doc, code);
        EXPECT_EQ(Masks(), c.masks) << c.what;
    }
}

TEST_F(C3dTreeModelTest, PicturesFollowMasksAndTriStates)
{
    Load();
    ToggleItem(doc, 3101);
    EXPECT_EQ(PictureForCode(doc, 3101), kUnchecked);
    EXPECT_EQ(PictureForCode(doc, 3100), kChecked);
    // One cleared channel leaves both the Analog branch and the Data branch above it partial,
    // while Marker stays checked.
    EXPECT_EQ(PictureForCode(doc, 31), kPartial);
    EXPECT_EQ(PictureForCode(doc, 3), kPartial);
    EXPECT_EQ(PictureForCode(doc, 32), kChecked);
    EXPECT_EQ(PictureForCode(doc, 0), kRootPicture);
    // Toggling the partial Analog branch clears it rather than filling it.
    ToggleItem(doc, 31);
    EXPECT_EQ(PictureForCode(doc, 31), kUnchecked);
    doc.m_bHeaderSel = 2;  // a stored byte other than 0 and 1 still shows a plain check mark
    EXPECT_EQ(PictureForCode(doc, 1), kChecked);
}

TEST_F(C3dTreeModelTest, IndicesFromOneHundredToggleTheirOwnRecord)
{
    Load(150);
    // With 150 points, index 123 gives code 32123; only that record's mask character flips, and
    // its tree node shows unchecked.
    ToggleItem(doc, RecordCode(3, 2, 123));
    EXPECT_EQ(doc.m_strPointSel.find('0'), 123u);
    EXPECT_EQ(doc.m_strPointSel.rfind('0'), 123u);
    EXPECT_EQ(BuildTree(doc, "t").m_children[2].m_children[1].m_children[123].m_nPicture, kUnchecked);
}

TEST_F(C3dTreeModelTest, FileWithoutGroupsOrChannels)
{
    // Without Load the document has no groups, channels or points, and its masks stay empty.
    doc.InitSelection();
    doc.UpdateSelectionState();
    const CTreeNode root = BuildTree(doc, "empty");
    EXPECT_TRUE(root.m_children[1].m_children.empty());
    EXPECT_EQ(root.m_children[1].m_nPicture, kChecked);  // an empty mask counts as all selected
    EXPECT_EQ(root.m_children[2].m_children[0].m_nPicture, kChecked);
    // Toggling the Analog branch with no channels still returns true and sets m_nAnalogState to 1.
    EXPECT_TRUE(ToggleItem(doc, 31));
    EXPECT_EQ(doc.m_nAnalogState, 1);
}

}  // namespace
