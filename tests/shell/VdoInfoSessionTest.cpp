/*
 * Tests the VDO info session over a CTavix2App whose label, new-label and extra lists are set by
 * hand. It covers the labels page and the other-data page, with selection, delete, checked cell
 * edits, their messages and Add. It also covers the force-plate page, which ticks channels in a
 * mask string, and Finish, which hands the mask back and writes tavix2.ini only when a list
 * changed.
 */
#include "shell/VdoInfoSession.h"

#include "shell/Tavix2App.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// ui is declared before app because app takes a reference to it when constructed, and members are
// built in declaration order.
struct VdoApp {
    CScriptedUi ui;
    CTavix2App app{ui};

    VdoApp()
    {
        app.m_arrVdoLabels = {"LHEE", "RHEE", "LASI"};
        app.m_arrVdoNewLabels = {"LeftHeel", "RightHeel", "LeftAsis"};
        app.m_arrVdoExtra = {"$A", "$A,1,2", "$Var,Value"};
    }
};

// Each row's two texts are joined with '|', giving for example "LHEE|LeftHeel".
Strings Shown(const CVdoListPage& page)
{
    Strings out;
    for (std::size_t i = 0; i < page.RowCount(); ++i) {
        const auto texts = page.RowTexts(i);
        out.push_back(texts[0] + "|" + texts[1]);
    }
    return out;
}

TEST(VdoInfoSession, SelectionDecidesEditingAndTheRowDeleteTakes)
{
    VdoApp v;
    CPageVdoLabels labels(v.app);
    EXPECT_TRUE(labels.IsEditable());
    labels.OnSelectionChanged({1});
    EXPECT_TRUE(labels.IsEditable());
    EXPECT_EQ(labels.SelectedRow(), 1);
    // With two rows selected, editing is off and delete refuses.
    labels.OnSelectionChanged({0, 2});
    EXPECT_FALSE(labels.IsEditable());
    int next = 7;
    EXPECT_FALSE(labels.OnDelete(next));
    labels.OnSelectionChanged({});
    EXPECT_FALSE(labels.IsEditable());  // none selected: editing stays as it was
    EXPECT_FALSE(labels.OnDelete(next));  // and no row is remembered behind the person's back
    EXPECT_EQ(v.app.m_arrVdoLabels.size(), 3u);
    EXPECT_FALSE(labels.IsChanged());

    labels.OnSelectionChanged({1});
    ASSERT_TRUE(labels.OnDelete(next));
    // Deleting row 1 of three leaves index 1 on the former third row. Deleting the last remaining
    // row at that index below gives -1.
    EXPECT_EQ(next, 1);  // the row now at that index
    EXPECT_EQ(Shown(labels), (Strings{"LHEE|LeftHeel", "LASI|LeftAsis"}));
    labels.OnSelectionChanged({1});
    ASSERT_TRUE(labels.OnDelete(next));
    EXPECT_EQ(next, -1);  // the last row went
    EXPECT_EQ(v.app.m_arrVdoNewLabels, Strings{"LeftHeel"});
    EXPECT_TRUE(labels.IsChanged());
}

TEST(VdoInfoSession, EditsStoreCheckedTextAndRefuseTheRest)
{
    struct Case {
        bool labels;  // else Other Data
        CCellEditEnd edit;
        bool changed;
        const char* message;  // "" for none
        const char* row;      // the row's texts afterwards
    };
    // Each edit gives a row, a column (0 for the label or variable, 1 for the new label or value),
    // the text and a flag. A set flag or unchanged text changes nothing. Empty or blank text, or
    // text with a comma, is refused with a message, while surrounding blanks in otherwise
    // non-empty text are stored as typed. Rows out of range and column 2 change nothing and show
    // no message.
    const Case cases[] = {
        {false, {0, 1, "5", false}, true, "", "$A|5"},
        {false, {1, 0, "B", false}, true, "", "B|1"},
        {false, {1, 1, "9", false}, true, "", "$A|9"},
        {false, {0, 0, "$B", false}, true, "", "$B|"},
        {true, {0, 0, " L HEE ", false}, true, "", " L HEE |LeftHeel"},
        {true, {2, 1, "Pelvis", false}, true, "", "LASI|Pelvis"},
        {true, {0, 0, "LHEE", false}, false, "", "LHEE|LeftHeel"},
        {true, {0, 0, "typed", true}, false, "", "LHEE|LeftHeel"},
        {true, {0, 0, "", false}, false, "The label cannot be empty", "LHEE|LeftHeel"},
        {true, {0, 1, " \t", false}, false, "The New label name cannot be empty", "LHEE|LeftHeel"},
        {true, {0, 0, "A,B", false}, false, "The label cannot contain a comma", "LHEE|LeftHeel"},
        {true, {0, 1, "A,", false}, false, "The New label name cannot contain a comma", "LHEE|LeftHeel"},
        {false, {2, 0, "  ", false}, false, "The variable cannot be empty", "$Var|Value"},
        {false, {2, 1, "", false}, false, "The value cannot be empty", "$Var|Value"},
        {false, {2, 0, "$X,1", false}, false, "The variable cannot contain a comma", "$Var|Value"},
        {false, {2, 1, "1,2", false}, false, "The value cannot contain a comma", "$Var|Value"},
        {true, {-1, 0, "X", false}, false, "", ""},
        {true, {3, 0, "X", false}, false, "", ""},
        {true, {0, 2, "X", false}, false, "", "LHEE|LeftHeel"},
    };
    for (const Case& c : cases) {
        VdoApp v;
        CVdoInfoSession session(v.app, nullptr);
        CVdoListPage& page = c.labels ? static_cast<CVdoListPage&>(session.Labels()) : session.Extra();
        const Strings before = Shown(page);
        EXPECT_EQ(page.OnEndEdit(c.edit), c.changed) << c.edit.m_strText;
        EXPECT_EQ(page.IsChanged(), c.changed) << c.edit.m_strText;
        EXPECT_EQ(v.ui.calls, c.message[0] ? Strings{std::string("message: ") + c.message} : Strings{})
            << c.edit.m_strText;
        const Strings after = Shown(page);
        // When the edit's row is out of range there is no row to look at, so the whole list must
        // be unchanged instead.
        const bool inRange = c.edit.m_nRow >= 0 && static_cast<std::size_t>(c.edit.m_nRow) < after.size();
        if (inRange)
            EXPECT_EQ(after[static_cast<std::size_t>(c.edit.m_nRow)], c.row) << c.edit.m_strText;
        else
            EXPECT_EQ(after, before);
    }
}

TEST(VdoInfoSession, AddAppendsTheNewRowsTexts)
{
    VdoApp v;
    // Three labels with two new labels give two rows. Add returns the new row's index: 2 for
    // labels, 3 for extras. Afterwards both label lists hold the same number of entries.
    v.app.m_arrVdoNewLabels.pop_back();  // lists of unequal length: only pairs count
    CVdoInfoSession session(v.app, nullptr);
    EXPECT_EQ(session.Labels().RowCount(), 2u);
    EXPECT_EQ(session.Labels().OnAdd(), 2u);
    EXPECT_EQ(session.Extra().OnAdd(), 3u);
    EXPECT_EQ(Shown(session.Labels()).back(), "XXXX|NewXXXX");
    EXPECT_EQ(v.app.m_arrVdoLabels.size(), v.app.m_arrVdoNewLabels.size());
    EXPECT_EQ(v.app.m_arrVdoExtra.back(), "$Var,Value");
    EXPECT_EQ(Shown(session.Extra()).back(), "$Var|Value");
    EXPECT_TRUE(session.Labels().IsChanged());
}

TEST(VdoInfoSession, PlateRowsFollowWholePlatesAndEveryTickRebuildsTheMask)
{
    struct Case {
        std::string mask;
        std::size_t rows;
        std::size_t untick;
        std::string after;
    };
    // Only whole plates of six characters count. "1111110000001" has 13 characters, giving 12
    // rows; unticking row 6 rebuilds the mask from the rows as "111111000000", so the thirteenth
    // character is dropped. An empty mask, or one that is not all digits, gives no rows and stays
    // as it was.
    const Case cases[] = {
        {"111111111111", 12, 4, "111101111111"},
        {"1111110000001", 12, 6, "111111000000"},
        {"", 0, 0, ""},
        {"10x1", 0, 0, "10x1"},
    };
    for (const Case& c : cases) {
        CPageVdoSelect page(c.mask);
        const Strings rows = page.Rows();
        ASSERT_EQ(rows.size(), c.rows) << c.mask;
        if (!rows.empty()) {
            EXPECT_EQ(rows.front(), "ForcePlate1FX");
            EXPECT_EQ(rows[4], "ForcePlate1DY");
            EXPECT_EQ(rows.back(), "ForcePlate2TZ");
        }
        page.SetTicked(c.untick, false);
        EXPECT_EQ(page.Mask(), c.after) << c.mask;
    }
    // Seven characters give one plate of six rows. The '2' reads as not ticked, and the rebuilt
    // mask has six characters.
    CPageVdoSelect page("2111110");
    EXPECT_FALSE(page.IsTicked(0));
    page.SetTicked(1, true);
    EXPECT_EQ(page.Mask(), "011111");
}

TEST(VdoInfoSession, FinishGivesTheMaskBackAndWritesOnlyAChangedList)
{
    CTempDir dir;
    VdoApp v;
    v.app.m_strIniPath = dir.File("tavix2.ini");
    const std::string hand = "; kept by hand\n[mine]\nkey=value\n[vdolabels]\nlabel1=LHEE,LeftHeel\n";
    WriteFileBytes(v.app.m_strIniPath, hand);
    // The mask is handed over by pointer, and Finish writes the ticks back, so unticking row 2
    // gives "110111". A selection change alone alters no list, so tavix2.ini keeps its
    // hand-written bytes.
    std::string mask = "111111";
    {
        CVdoInfoSession session(v.app, &mask);
        session.Select()->SetTicked(2, false);
        session.Labels().OnSelectionChanged({0});
        EXPECT_TRUE(session.Finish());
    }
    EXPECT_EQ(mask, "110111");
    EXPECT_EQ(ReadFileBytes(v.app.m_strIniPath), hand);

    // Without a mask, Select() is null. One edit to the extras makes Finish rewrite the whole file
    // with CR LF lines and entries numbered from 1, so the hand-written comment and the [mine]
    // section are gone.
    CVdoInfoSession session(v.app, nullptr);
    EXPECT_EQ(session.Select(), nullptr);
    session.Extra().OnEndEdit({0, 1, "5", false});
    EXPECT_TRUE(session.Finish());
    EXPECT_EQ(ReadFileBytes(v.app.m_strIniPath),
              "[vdolabels]\r\nlabel1=LHEE,LeftHeel\r\nlabel2=RHEE,RightHeel\r\nlabel3=LASI,LeftAsis\r\n"
              "[vdoextra]\r\nextra1=$A,5\r\nextra2=$A,1,2\r\nextra3=$Var,Value\r\n");
    EXPECT_TRUE(v.ui.calls.empty());
}

}  // namespace
