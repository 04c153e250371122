/*
 * Tests COptionsSession, which copies the option blocks of a CTavix2App into its own m_settings,
 * shows them as nine pages of label and value rows, changes them through Activate and Apply, and
 * writes them back only on CommitTo. Seeded sets every block away from zero so that a field that
 * is not copied or not shown stands out. StoredValues writes settings through SaveOptionSettings
 * into a store with an empty path, so whole sections can be compared by their stored text.
 */
#include "shell/OptionsSession.h"

#include "platform/SettingsStore.h"
#include "shell/SettingsTable.h"
#include "shell/Tavix2App.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Strings = std::vector<std::string>;

// An application with every block seeded away from its zero state.
struct Seeded {
    // Declared before app, since members are built in declaration order and app is built from ui.
    CScriptedUi ui;
    CTavix2App app{ui};

    Seeded()
    {
        // In the order of page 0's rows, from Analogue Data Scaled to Lexicon; lexicon index 1
        // shows as VDO.
        app.m_dstExport = {1, 0, 1, 0, 3, 1};
        app.m_textExport = {1, 0, 1, 1, 0, 0, 2, 4, 1, 0, 1, 12, 1, 0};
        // These shape page 2's rows: the two names become the POINT and ANALOG rows, with
        // selections 1 and 0.
        app.m_c3dSelection = {{1, 0, 2, {"POINT", "ANALOG"}, {1, 0}}, 1};
        app.m_vadSelection = {0, 1, 1, {"VADGROUP"}, {1}};
        app.m_macSelection = {{1, 1, 0, {}, {}}, 0.001f};
        app.m_nAdcRateIndex = 1;
        app.m_fAdcGenScale = 0.00488f;
    }
};

// Renders each row as "label=value" so a page compares as one list.
Strings Labels(const COptionsPage& page)
{
    Strings out;
    for (const COptionRow& row : page.Rows())
        out.push_back(row.m_strLabel + "=" + row.m_strValue);
    return out;
}

TEST(OptionsSession, PagesShowTheirRowsInTabOrder)
{
    Seeded s;
    COptionsSession session(s.app);
    // Rows are checked here only for pages 0 to 6; the last two pages are checked only by title.
    ASSERT_EQ(session.PageCount(), 9u);
    Strings titles;
    for (std::size_t i = 0; i < session.PageCount(); ++i)
        titles.push_back(session.Page(i).Title());
    EXPECT_EQ(titles, (Strings{"DST Export", "Text Export", "C3D Selection", "VAD Selection", "ADC Selection",
                               "ADC Parameters", "MAC Selection", "CODAS Selection", "BTS Selection"}));

    struct Case {
        std::size_t page;
        std::array<std::string, 2> columns;
        Strings rows;
    };
    const Case cases[] = {
        {0, {"OPTION", "VALUE"},
         {"Analogue Data Scaled=Yes", "Video Data Scaled=No", "Show Residual=Yes", "Show Mask=No",
          "Output Precision=3", "Lexicon=VDO"}},
        {1, {"OPTION", "VALUE"},
         {"Analogue Data Scaled=Yes", "Analogue Column Names=No", "Video Data Scaled=Yes", "Video Column Names=Yes",
          "Show Residual=No", "Show Mask=No", "Output Precision=4", "Delimiter=Tab", "Samples by Frame/Time=Frame",
          "Start Frames at 1=No", "Double Delimit Trajectory=Yes", "Column Width=12", "Delimit Column Names=Yes",
          "Mean & Standard Dev.=No"}},
        {2, {"File Element", "Output?"},
         {"Header=Yes", "Analog Data=No", "Marker Data=Yes", "POINT=Yes", "ANALOG=No"}},
        {3, {"File Element", "Output?"}, {"Header=No", "Analog Data=Yes", "VADGROUP=Yes"}},
        {4, {"File Element", "Output?"}, {"Header=No", "Analog Data=No"}},
        {5, {"Parameter", "Value"}, {"Gen_Scale=0.004880", "Video Rate=59.89"}},
        {6, {"File Element", "Output?"}, {"Header=Yes", "Analog Data=Yes", "Scale factor for Pellion Output=0.001000"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(session.Page(c.page).Columns(), c.columns) << c.page;
        EXPECT_EQ(Labels(session.Page(c.page)), c.rows) << c.page;
    }
}

TEST(OptionsSession, FlagsToggleAndChoicesCycle)
{
    Seeded s;
    s.app.m_dstExport.m_nLexicon = 0;
    s.app.m_textExport.m_nDelimiter = 0;
    s.app.m_nAdcRateIndex = 0;
    // Nonzero values read as Yes; toggling gives 0, then 1, so the stored value ends as 1 rather
    // than 7, as checked after the loop.
    s.app.m_dstExport.m_bShowMask = 7;         // hand-edited settings: neither 0 nor 1
    s.app.m_textExport.m_bSamplesByFrame = 5;
    COptionsSession session(s.app);
    struct Case {
        std::size_t page;
        int row;
        Strings texts;  // before, then after each activation
    };
    // Choices wrap after the last: the lexicon goes from index 0 (KSV) through Pellion and back,
    // and the video rate cycles four rates from index 0.
    const Case cases[] = {
        {0, 5, {"KSV", "VDO", "Pellion", "KSV"}},
        {1, 7, {"Comma", "Space", "Tab", "Comma"}},
        {5, 1, {"50.00", "59.89", "60.00", "200.00", "50.00"}},
        {0, 3, {"Yes", "No", "Yes"}},
        {1, 8, {"Frame", "Time", "Frame"}},
        {2, 4, {"No", "Yes", "No"}},
    };
    for (const Case& c : cases) {
        COptionsPage& page = session.Page(c.page);
        Strings seen = {page.ValueText(c.row)};
        CEnterValueRequest request;
        for (std::size_t i = 1; i < c.texts.size(); ++i) {
            // A flag or choice row changes in place on each activation and reports Changed, asking
            // for no value.
            EXPECT_EQ(page.Activate(c.row, request), RowAction::Changed);
            seen.push_back(page.ValueText(c.row));
        }
        EXPECT_EQ(seen, c.texts) << c.page << "/" << c.row;
    }
    EXPECT_EQ(session.m_settings.m_dstExport.m_bShowMask, 1);
    EXPECT_EQ(session.m_settings.m_textExport.m_bSamplesByFrame, 1);
}

TEST(OptionsSession, RowsOutsideThePageChangeNothing)
{
    Seeded s;
    COptionsSession session(s.app);
    CEnterValueRequest request;
    // Page 2 has five rows, 0 to 4, so -1, 5 and 100 are all outside it.
    for (int row : {-1, 5, 100}) {
        EXPECT_EQ(session.Page(2).Activate(row, request), RowAction::None) << row;
        EXPECT_FALSE(session.Page(2).Apply(row, "1")) << row;
    }
    // Apply takes text only for rows that ask for a value; row 0 of page 0 is a flag.
    EXPECT_FALSE(session.Page(0).Apply(0, "1"));  // a flag asks for no value
    EXPECT_EQ(Labels(session.Page(2)), (Strings{"Header=Yes", "Analog Data=No", "Marker Data=Yes", "POINT=Yes",
                                                "ANALOG=No"}));
}

TEST(OptionsSession, EnterValueRequestsAndWhatOkStores)
{
    struct Case {
        std::size_t page;
        int row;
        const char* text;
        bool accepted;
        const char* shown;  // the row's text afterwards
    };
    // Precision allows 0 to 8: "7.9" is kept as 7, "8.5" and "-1" are refused and 3 stays, "abc"
    // is accepted and gives 0. Column width allows 1 to 40, and "1e1" and "0x10" parse as 10 and
    // 16. Gen_Scale allows ±100000 and shows six decimals. The scale factor has no range, yet nan,
    // inf and 1e39 (beyond float) are refused.
    const Case cases[] = {
        {0, 4, "7.9", true, "7"},      {0, 4, "8.5", false, "3"},   {0, 4, "-1", false, "3"},
        {0, 4, "abc", true, "0"},      {0, 4, "8", true, "8"},      {1, 11, "0", false, "12"},
        {1, 11, "40", true, "40"},     {1, 11, "1e1", true, "10"},  {1, 11, "0x10", true, "16"},
        {1, 6, "2", true, "2"},        {5, 0, "100000", true, "100000.000000"},
        {5, 0, "100000.01", false, "0.004880"},                     {5, 0, "-100000", true, "-100000.000000"},
        {6, 2, "0.002", true, "0.002000"}, {6, 2, "nan", false, "0.001000"},
        {6, 2, "inf", false, "0.001000"},  {6, 2, "1e39", false, "0.001000"},
        {6, 2, "abc", true, "0.000000"},
    };
    for (const Case& c : cases) {
        Seeded s;
        COptionsSession session(s.app);
        COptionsPage& page = session.Page(c.page);
        CEnterValueRequest request;
        ASSERT_EQ(page.Activate(c.row, request), RowAction::EnterValue) << c.text;
        // The request starts from the row's current text.
        EXPECT_EQ(request.m_strValue, page.ValueText(c.row)) << c.text;
        EXPECT_EQ(request.Accepts(c.text), c.accepted) << c.text;
        EXPECT_EQ(page.Apply(c.row, c.text), c.accepted) << c.text;
        EXPECT_EQ(page.ValueText(c.row), c.shown) << c.text;
    }
}

TEST(OptionsSession, PromptsAndRanges)
{
    Seeded s;
    COptionsSession session(s.app);
    struct Case {
        std::size_t page;
        int row;
        const char* prompt;
        bool check;
        float min;
        float max;
    };
    // The scale factor is not range checked, and its bounds are left at 0.
    const Case cases[] = {
        {0, 4, "Enter value between 0 and 8, both inclusive", true, 0.0f, 8.0f},
        {1, 6, "Enter value between 0 and 8, both inclusive", true, 0.0f, 8.0f},
        {1, 11, "Enter value between 1 and 40, both inclusive", true, 1.0f, 40.0f},
        {5, 0, "Enter a value for Gen_Scale", true, -100000.0f, 100000.0f},
        {6, 2, "Enter value for the scale factor", false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        CEnterValueRequest request;
        ASSERT_EQ(session.Page(c.page).Activate(c.row, request), RowAction::EnterValue);
        EXPECT_EQ(request.m_strPrompt, c.prompt);
        EXPECT_EQ(request.m_bCheckRange, c.check);
        EXPECT_EQ(request.m_fMinValue, c.min);
        EXPECT_EQ(request.m_fMaxValue, c.max);
    }
}

TEST(OptionsSession, UntouchedTextKeepsTheValueItRounds)
{
    Seeded s;
    s.app.m_fAdcGenScale = 0.0048828125f;
    s.app.m_macSelection.m_fScale = 2e-7f;
    COptionsSession session(s.app);
    CEnterValueRequest request;
    session.Page(5).Activate(0, request);
    EXPECT_EQ(request.m_strValue, "0.004883");
    EXPECT_TRUE(session.Page(5).Apply(0, request.m_strValue));
    EXPECT_EQ(session.m_settings.m_fAdcGenScale, 0.0048828125f);
    session.Page(6).Activate(2, request);
    EXPECT_EQ(request.m_strValue, "0.000000");
    EXPECT_TRUE(session.Page(6).Apply(2, request.m_strValue));
    EXPECT_EQ(session.m_settings.m_macSelection.m_fScale, 2e-7f);
    EXPECT_TRUE(session.Page(5).Apply(0, "0.004883"));
    EXPECT_TRUE(session.Page(5).Apply(0, "0.0049"));
    EXPECT_EQ(session.m_settings.m_fAdcGenScale, 0.0049f);
}

TEST(OptionsSession, CommitCopiesEveryBlockAndOnlyThen)
{
    Seeded s;
    // A copy of the app before the session, to compare against after commit.
    const CTavix2App before = s.app;
    COptionsSession session(s.app);
    CEnterValueRequest request;
    // These toggle Analogue Data Scaled from 1 to 0 and POINT from 1 to 0, and move the video rate
    // from index 1 to 2, as the commit checks show.
    session.Page(0).Activate(0, request);
    session.Page(2).Activate(3, request);
    session.Page(5).Activate(1, request);
    // Fields of pages never shown go back as well.
    session.m_settings.m_btsSelection.m_bHeader = 0;
    session.m_settings.m_codasSelection = {0, 0, 1, {"CODAS"}, {0}};
    // Until CommitTo the application keeps its own values.
    EXPECT_EQ(s.app.m_dstExport.m_bAnalogScaled, 1);  // Cancel: the caller never commits
    EXPECT_EQ(s.app.m_c3dSelection.m_arrParSel, before.m_c3dSelection.m_arrParSel);

    session.CommitTo(s.app);
    EXPECT_EQ(s.app.m_dstExport.m_bAnalogScaled, 0);
    EXPECT_EQ(s.app.m_c3dSelection.m_arrParSel, (std::vector<uint8_t>{0, 0}));
    EXPECT_EQ(s.app.m_nAdcRateIndex, 2);
    EXPECT_EQ(s.app.m_btsSelection.m_bHeader, 0);
    EXPECT_EQ(s.app.m_codasSelection.m_arrParName, Strings{"CODAS"});
    EXPECT_EQ(s.app.m_codasSelection.m_nNumPar, 1);
    // Fields the session did not change come back equal to before.
    EXPECT_EQ(s.app.m_textExport.m_nColumnWidth, before.m_textExport.m_nColumnWidth);
    EXPECT_EQ(s.app.m_fAdcGenScale, before.m_fAdcGenScale);
}

// Every value in its stored form, by section.
std::map<std::string, Strings> StoredValues(const OptionSettings& settings)
{
    // The empty path gives a store used only to record what is written.
    CSettingsStore store{std::string()};
    SaveOptionSettings(settings, store);
    std::map<std::string, Strings> values;
    for (const SettingValue& v : store.Written())
        values[v.m_strSection].push_back(v.m_strKey + "=" + v.m_strRaw);
    return values;
}

TEST(OptionsSession, CommitTakesBackEveryPageValueAndNothingElse)
{
    Seeded s;
    const std::map<std::string, Strings> before = StoredValues(s.app);
    COptionsSession session(s.app);
    OptionSettings& e = session.m_settings;
    e.m_nExportTo = 1;
    e.m_bLog = 1;
    e.m_strLogFile = "/elsewhere.log";
    e.m_bLogErrorOnly = 0;
    e.m_mapPellion["Res"] = "16";
    e.m_dstExport = {0, 1, 0, 1, 5, 2};
    e.m_textExport = {0, 1, 0, 0, 1, 1, 1, 6, 0, 1, 0, 20, 0, 1};
    e.m_c3dSelection = {{0, 1, 1, {"X"}, {0}}, 0};
    e.m_vadSelection = {1, 0, 0, {}, {}};
    e.m_adcSelection = {0, 0, 1, {"A"}, {1}};
    e.m_macSelection = {{0, 0, 1, {"M"}, {1}}, 0.5f};
    e.m_codasSelection = {0, 1, 2, {"C", "D"}, {1, 0}};
    e.m_btsSelection = {0, 0, 1, {"B"}, {1}};
    e.m_nAdcRateIndex = 3;
    e.m_fAdcGenScale = 2.0f;
    session.CommitTo(s.app);
    const std::map<std::string, Strings> edited = StoredValues(e);
    const std::map<std::string, Strings> after = StoredValues(s.app);
    // All 11 sections are compared: Settings and Pellion keep the application's own values, and
    // every other section takes the session's; the check below shows the test changed every
    // section.
    ASSERT_EQ(after.size(), 11u);
    for (const auto& [section, values] : after) {
        const bool onPages = section != "Settings" && section != "Pellion";
        EXPECT_EQ(values, onPages ? edited.at(section) : before.at(section)) << section;
        EXPECT_NE(edited.at(section), before.at(section)) << section << " was not changed by the test";
    }
}

TEST(OptionsSession, FirstPageFollowsTheExportFormat)
{
    Seeded s;
    // Export format 0 opens on the DST Export page, and 1 on the Text Export page.
    EXPECT_EQ(COptionsSession(s.app).FirstPage(), 0u);
    s.app.m_nExportTo = 1;
    EXPECT_EQ(COptionsSession(s.app).FirstPage(), 1u);
}

}  // namespace
