/*
 * Checks the checktree functions against a fake document whose format has only an analog data
 * branch and three-digit channel codes. BuildTree makes the displayed tree, and ToggleItem changes
 * the document's analog selection string. PictureForCode reads back the check state of a code, and
 * RecordCode and ReadItemCode build and take apart channel codes. Load must run first in each
 * fixture test, because it fills labels and then initialises and updates the selection state.
 */
#include "export/CheckTree.h"

#include "shell/Tavix2App.h"
#include "support/FakeDocument.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace checktree;

const DataBranch kAnalogOnly[] = {DataBranch::Analog};

CFormatDescriptor ChannelsOnly()
{
    CFormatDescriptor format;
    format.m_pSelection = [](CTavix2App& app) -> SelectionSettings& { return app.m_adcSelection; };
    format.m_dataBranches = kAnalogOnly;
    format.m_nChannelDigits = 3;
    return format;
}

// A document of a format with channels only and three-digit channel codes.
class CheckTreeTest : public ::testing::Test {
protected:
    CheckTreeTest() : app(ui), format(ChannelsOnly()), doc(app, format) {}

    // Labels are zero-padded to three digits: i = 0 to 8 gives CH001 to CH009, 9 to 98 gives CH010
    // to CH099, and later ones have no padding. InitSelection runs before UpdateSelectionState so
    // the state is computed from a fresh selection.
    void Load(std::size_t channels)
    {
        doc.m_groups = {Group("ANALOG", -1)};
        doc.m_params = {Param("LABELS", 1)};
        doc.m_nChannels = channels;
        doc.m_labels.clear();
        for (std::size_t i = 0; i < channels; ++i)
            doc.m_labels.push_back("CH" + std::string(i < 9 ? "00" : i < 99 ? "0" : "") + std::to_string(i + 1));
        doc.InitSelection();
        doc.UpdateSelectionState();
    }

    // The analog branch is the first child of the root's third child, Data; at() throws instead of
    // reading past a missing node.
    const CTreeNode& Analog(const CTreeNode& root) const { return root.m_children.at(2).m_children.at(0); }

    CScriptedUi ui;
    CTavix2App app;
    CFormatDescriptor format;
    CFakeDoc doc;
};

TEST_F(CheckTreeTest, ChannelsHangUnderAnalogWithTheFormatsDigitsAndThereIsNoMarker)
{
    Load(16);
    const CTreeNode root = BuildTree(doc, "trial.adc");
    ASSERT_EQ(root.m_children.size(), 3u);
    const CTreeNode& data = root.m_children[2];
    EXPECT_EQ(data.m_strText, "Data");
    ASSERT_EQ(data.m_children.size(), 1u);
    const CTreeNode& analog = Analog(root);
    EXPECT_EQ(analog.m_strText, "Analog");
    EXPECT_EQ(analog.m_nCode, 31);
    ASSERT_EQ(analog.m_children.size(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(analog.m_children[static_cast<std::size_t>(i)].m_nCode, 31000 + i);
    EXPECT_EQ(analog.m_children[15].m_strText, "CH016");
    EXPECT_EQ(root.m_children[1].m_children[0].m_nCode, 2100);
}

// From the partial selection "1010", the first toggle of Data (3) or Analog (31) clears every
// channel and the second sets every channel. Toggling channel code 31002, index 2, then clears
// only that character and leaves Data partial.
TEST_F(CheckTreeTest, DataAndAnalogToggleEveryChannel)
{
    Load(4);
    doc.m_strAnalogSel = "1010";
    doc.UpdateSelectionState();
    for (int32_t branch : {3, 31}) {
        ASSERT_TRUE(ToggleItem(doc, branch));
        EXPECT_EQ(doc.m_strAnalogSel, "0000") << branch;
        EXPECT_EQ(PictureForCode(doc, branch), kUnchecked);
        ASSERT_TRUE(ToggleItem(doc, branch));
        EXPECT_EQ(doc.m_strAnalogSel, "1111") << branch;
        EXPECT_EQ(doc.m_nDataState, kChecked);
    }
    ASSERT_TRUE(ToggleItem(doc, 31002));
    EXPECT_EQ(doc.m_strAnalogSel, "1101");
    EXPECT_EQ(PictureForCode(doc, 3), kPartial);
}

// With 1001 channels, index 1000 needs four digits and gets code 311000; toggling it clears only
// character 1000. Code 311001 names index 1001, past the last channel, so the toggle returns true
// but leaves the selection unchanged.
TEST_F(CheckTreeTest, IndicesPastNinehundredNinetyNineAndPastTheMask)
{
    Load(1001);
    const CTreeNode root = BuildTree(doc, "big.adc");
    EXPECT_EQ(Analog(root).m_children[1000].m_nCode, 311000);
    ASSERT_TRUE(ToggleItem(doc, 311000));
    EXPECT_EQ(doc.m_strAnalogSel[1000], '0');
    EXPECT_EQ(PictureForCode(doc, 311000), kUnchecked);
    EXPECT_EQ(doc.m_strAnalogSel.find('0'), 1000u);
    const std::string before = doc.m_strAnalogSel;
    ASSERT_TRUE(ToggleItem(doc, 311001));
    EXPECT_EQ(doc.m_strAnalogSel, before);
}

// With no channels, Analog has no children and is still shown checked, and Data with it.
TEST_F(CheckTreeTest, NoChannelsShowAnEmptyFullySelectedAnalog)
{
    Load(0);
    const CTreeNode root = BuildTree(doc, "empty.adc");
    EXPECT_TRUE(Analog(root).m_children.empty());
    EXPECT_EQ(Analog(root).m_nPicture, kChecked);
    EXPECT_EQ(root.m_children[2].m_nPicture, kChecked);
}

// The code is the branch digits followed by the index padded to the asked digits (0 with 2 digits
// gives 3100, 7 with 1 gives 317). An index wider than the digits is written in full (1000 gives
// 311000), and ReadItemCode recovers the index in every case.
TEST(CheckTreeCodes, ChannelCodesCarryTheDigitsAsked)
{
    const struct {
        int index, digits;
        int32_t code;
    } cases[] = {{0, 2, 3100}, {0, 3, 31000}, {15, 3, 31015}, {999, 3, 31999}, {1000, 3, 311000}, {7, 1, 317}};
    for (const auto& c : cases) {
        EXPECT_EQ(RecordCode(3, 1, c.index, c.digits), c.code);
        EXPECT_EQ(ReadItemCode(c.code).m_nIndex, c.index) << c.code;
    }
}

}  // namespace
