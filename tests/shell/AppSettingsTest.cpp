/*
 * Tests how CTavix2App loads its options from the user settings file in a CTempConfig tree and
 * saves them back. LoadSettings starts from defaults and narrows each stored value by its own
 * rule. SaveSettings writes sections in a fixed order, covering the values this object changed
 * since it loaded plus any the file lacks, so other instances' edits and keys the app does not own
 * survive. Parameter lists are read below NumPar with holes closed, and are rewritten whole when
 * they change.
 */
#include "shell/Tavix2App.h"

#include "base/IniDocument.h"
#include "support/AddressSpaceLimit.h"
#include "support/DecimalCommaLocale.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds the object and loads the store in one call; most loads below go through it.
CTavix2App LoadedApp(CScriptedUi& ui)
{
    CTavix2App app(ui);
    app.LoadSettings();
    return app;
}

}  // namespace

TEST(AppSettings, FreshStoreGivesTheDefaults)
{
    CTempConfig config;
    CScriptedUi ui;
    const CTavix2App app = LoadedApp(ui);
    EXPECT_EQ(app.m_nExportTo, 0);
    EXPECT_EQ(app.m_bLog, 0);
    EXPECT_EQ(app.m_bLogErrorOnly, 1);
    // The default log file lives in the user data directory.
    EXPECT_EQ(app.m_strLogFile, config.UserDir() + "Tavix2.log");
    EXPECT_EQ(app.m_dstExport.m_nLexicon, 0);
    EXPECT_EQ(app.m_dstExport.m_nPrecision, 3);
    EXPECT_EQ(app.m_dstExport.m_bAnalogScaled + app.m_dstExport.m_bVideoScaled +
                  app.m_dstExport.m_bShowResid + app.m_dstExport.m_bShowMask, 0);
    const TextExportSettings& t = app.m_textExport;
    EXPECT_EQ(t.m_nDelimiter, 2);
    EXPECT_EQ(t.m_nPrecision, 3);
    EXPECT_EQ(t.m_nColumnWidth, 12);
    EXPECT_EQ(t.m_bAnalogColNames, 1);
    EXPECT_EQ(t.m_bVideoColNames, 1);
    EXPECT_EQ(t.m_bSamplesByFrame, 1);
    EXPECT_EQ(t.m_bDoubleLimitTrajectory, 1);
    EXPECT_EQ(t.m_bDelimitColNames, 1);
    EXPECT_EQ(t.m_bAnalogScaled + t.m_bVideoScaled + t.m_bShowResid + t.m_bShowMask + t.m_bStartAtZero +
                  t.m_bMeanStdDev, 0);
    // All three C3D flags default to 1.
    EXPECT_EQ(app.m_c3dSelection.m_bHeader + app.m_c3dSelection.m_bAnalogData + app.m_c3dSelection.m_bVideoData, 3);
    for (const SelectionSettings* s : {&app.m_vadSelection, &app.m_adcSelection, &app.m_codasSelection, &app.m_btsSelection}) {
        EXPECT_EQ(s->m_bHeader, 1);
        EXPECT_EQ(s->m_bAnalogData, 1);
        EXPECT_EQ(s->m_nNumPar, 0);
    }
    EXPECT_EQ(app.m_macSelection.m_fScale, 0.001f);
    EXPECT_EQ(app.m_nAdcRateIndex, 0);
    // Rate index 0 selects 50 from the rate table.
    EXPECT_EQ(app.m_fAdcRates[app.m_nAdcRateIndex], 50.0f);
    EXPECT_EQ(app.m_fAdcGenScale, 0.00488f);
    // The Pellion defaults are all strings, and Serial is two blanks.
    const std::map<std::string, std::string> pellion{
        {"Location", "KSV"}, {"Serial", "  "}, {"Equip", "Kestrova, Inc QK-410"}, {"Res", "12"}};
    EXPECT_EQ(app.m_mapPellion, pellion);
}

// Each case stores one key in a fresh tree, so every other value stays at its default, and reads
// one member back.
TEST(AppSettings, StoredValuesLoadByTheirRules)
{
    struct Case {
        const char* section;
        const char* key;
        const char* stored;
        std::function<int(const CTavix2App&)> member;
        int expected;
    };
    const auto exportTo = [](const CTavix2App& a) { return int(a.m_nExportTo); };
    const auto precision = [](const CTavix2App& a) { return int(a.m_dstExport.m_nPrecision); };
    const auto lexicon = [](const CTavix2App& a) { return int(a.m_dstExport.m_nLexicon); };
    const auto textPrecision = [](const CTavix2App& a) { return int(a.m_textExport.m_nPrecision); };
    const auto width = [](const CTavix2App& a) { return int(a.m_textExport.m_nColumnWidth); };
    const auto delimiter = [](const CTavix2App& a) { return int(a.m_textExport.m_nDelimiter); };
    const auto rate = [](const CTavix2App& a) { return int(a.m_nAdcRateIndex); };
    const auto errorsOnly = [](const CTavix2App& a) { return a.m_bLogErrorOnly; };
    const auto header = [](const CTavix2App& a) { return a.m_vadSelection.m_bHeader; };
    // Byte fields keep the low eight bits: Precision 300 becomes 44 and -1 becomes 255, and
    // ExportTo 256 becomes 0 while 2 becomes 1. Dstlexicon 258 becomes 2, but 3 and 255 give 0;
    // RateIndex 259 becomes 3 while 4 gives 0. ColumnWidth keeps 16 bits, so 65548 wraps to 12.
    // Delimiter names match in any case, and unknown or empty ones give Tab. Non-numbers such as
    // abc or yes give the default.
    const Case cases[] = {
        {"Settings", "ExportTo", "2", exportTo, 1},
        {"Settings", "ExportTo", "256", exportTo, 0},
        {"Settings", "ExportTo", "1", exportTo, 1},
        {"GCDExport", "Precision", "300", precision, 44},
        {"GCDExport", "Precision", "abc", precision, 3},
        {"GCDExport", "Precision", "-1", precision, 255},
        {"GCDExport", "Dstlexicon", "3", lexicon, 0},
        {"GCDExport", "Dstlexicon", "255", lexicon, 0},
        {"GCDExport", "Dstlexicon", "2", lexicon, 2},
        {"GCDExport", "Dstlexicon", "258", lexicon, 2},
        {"TextExport", "Precision", "300", textPrecision, 44},
        {"TextExport", "ColumnWidth", "65548", width, 12},
        {"TextExport", "ColumnWidth", "65535", width, 65535},
        {"TextExport", "Delimiter", "\"CoMmA\"", delimiter, 0},
        {"TextExport", "Delimiter", "\"sPACE\"", delimiter, 1},
        {"TextExport", "Delimiter", "\"Tab\"", delimiter, 2},
        {"TextExport", "Delimiter", "\"\"", delimiter, 2},
        {"TextExport", "Delimiter", "\"Commas\"", delimiter, 2},
        {"ADC_Param", "RateIndex", "4", rate, 0},
        {"ADC_Param", "RateIndex", "259", rate, 3},
        {"ADC_Param", "RateIndex", "3", rate, 3},
        {"Settings", "LogErrorOnly", "0", errorsOnly, 0},
        {"Settings", "LogErrorOnly", "yes", errorsOnly, 1},
        {"VadSelection", "Header", "0", header, 0},
    };
    for (const Case& c : cases) {
        CTempConfig config;
        config.WriteSettings(std::string("[") + c.section + "]\n" + c.key + "=" + c.stored + "\n");
        CScriptedUi ui;
        EXPECT_EQ(c.member(LoadedApp(ui)), c.expected) << c.section << " " << c.key << "=" << c.stored;
    }
}

TEST(AppSettings, SelectionListsKeepOnlyStoredNamesBelowNumPar)
{
    struct Case {
        const char* stored;
        std::vector<std::string> names;
        std::vector<uint8_t> flags;
    };
    // Names are read by index below NumPar and packed in index order. An empty name drops its
    // entry along with its flag, a missing flag reads 0, and flag 257 keeps its low byte. NumPar
    // of 0 or below gives no list. Only plain decimal indices count, and the key's case is
    // ignored.
    const Case cases[] = {
        {"NumPar=3\nParName0=POINT\nParSel0=1\nParName1=\nParSel1=1\nParName2=ANALOG\nParSel2=0\n",
         {"POINT", "ANALOG"}, {1, 0}},
        {"NumPar=9\nParName0=A\nParSel0=257\nParName4=B\n", {"A", "B"}, {1, 0}},
        {"NumPar=2\nParName0=A\nParName1=B\nParName2=C\n", {"A", "B"}, {0, 0}},
        {"NumPar=0\nParName0=A\n", {}, {}},
        {"NumPar=-5\nParName0=A\n", {}, {}},
        {"NumPar=2147483647\nParName7=LAST\nParName00=NOT\nParNameX=NOT\nparname3=FIRST\n",
         {"FIRST", "LAST"}, {0, 0}},
    };
    for (const Case& c : cases) {
        CTempConfig config;
        // C3dSelection claims 50 names but stores none, so its list loads empty.
        config.WriteSettings(std::string("[BtsSelection]\n") + c.stored + "[C3dSelection]\nNumPar=50\n");
        CScriptedUi ui;
        const CTavix2App app = LoadedApp(ui);
        EXPECT_EQ(app.m_btsSelection.m_arrParName, c.names) << c.stored;
        EXPECT_EQ(app.m_btsSelection.m_arrParSel, c.flags) << c.stored;
        // NumPar is reset to the number of names kept.
        EXPECT_EQ(app.m_btsSelection.m_nNumPar, static_cast<int>(c.names.size())) << c.stored;
        EXPECT_EQ(app.m_c3dSelection.m_nNumPar, 0);
    }
}

TEST(AppSettings, ChangedListIsWrittenWholeWithCompactedIndices)
{
    CTempConfig config;
    // The stored list has holes at indices 0 and 2, so it loads as X then Y.
    config.WriteSettings("[MacSelection]\nNumPar=4\nParName1=X\nParSel1=1\nParName3=Y\nParSel3=0\n");
    CScriptedUi ui;
    CTavix2App app = LoadedApp(ui);
    app.m_macSelection.m_arrParName.push_back("Z");  // as a document's Defaults adds a group
    app.m_macSelection.m_arrParSel.push_back(1);
    // NumPar must be kept equal to the arrays' length by hand.
    app.m_macSelection.m_nNumPar = 3;
    app.SaveSettings();
    const std::string text = config.ReadSettings();
    // Keys already in the file are rewritten in place with compacted indices, so ParName1 becomes
    // Y, and the missing ones follow at the end. ParName3 stays but lies at NumPar, so it is not
    // read again.
    EXPECT_NE(text.find("NumPar=3\nParName1=\"Y\"\nParSel1=0\nParName3=Y\nParSel3=0\nParName0=\"X\"\nParSel0=1\n"
                        "ParName2=\"Z\"\nParSel2=1\n"),
              std::string::npos)
        << text;
    const CTavix2App again = LoadedApp(ui);
    EXPECT_EQ(again.m_macSelection.m_arrParName, (std::vector<std::string>{"X", "Y", "Z"}));
    EXPECT_EQ(again.m_macSelection.m_arrParSel, (std::vector<uint8_t>{1, 0, 1}));
}

namespace {

// The option settings of one application object copied into another.
void CopySettings(const CTavix2App& from, CTavix2App& to)
{
    to.m_nExportTo = from.m_nExportTo;
    to.m_bLog = from.m_bLog;
    to.m_strLogFile = from.m_strLogFile;
    to.m_bLogErrorOnly = from.m_bLogErrorOnly;
    to.m_dstExport = from.m_dstExport;
    to.m_textExport = from.m_textExport;
    to.m_c3dSelection = from.m_c3dSelection;
    to.m_vadSelection = from.m_vadSelection;
    to.m_adcSelection = from.m_adcSelection;
    to.m_macSelection = from.m_macSelection;
    to.m_codasSelection = from.m_codasSelection;
    to.m_btsSelection = from.m_btsSelection;
    to.m_nAdcRateIndex = from.m_nAdcRateIndex;
    to.m_fAdcGenScale = from.m_fAdcGenScale;
    to.m_mapPellion = from.m_mapPellion;
}

}  // namespace

TEST(AppSettings, SaveWithoutALoadWritesSectionsAndValuesInTheirOrder)
{
    CTempConfig config;
    CScriptedUi ui;
    CTavix2App app(ui);
    // app never loads, yet it gets the values a load of the empty store gives; its save writes
    // every value.
    CopySettings(LoadedApp(ui), app);
    // The C3D list has Header, AnalogData and NumPar set to 1, one name POINT flagged 1, and
    // VideoData 0.
    app.m_c3dSelection = {{1, 1, 1, {"POINT"}, {1}}, 0};
    app.SaveSettings();
    const std::string text = config.ReadSettings();
    // Floats are written quoted with eight decimals, the delimiter by its name, strings quoted,
    // and flags as bare numbers.
    const std::string blocks[] = {
        "[Settings]\nExportTo=0\nLog=0\nLogFile=\"" + config.UserDir() + "Tavix2.log\"\nLogErrorOnly=1\n",
        "[GCDExport]\nAnalogScaled=0\nVideoScaled=0\nShowResid=0\nShowMask=0\nPrecision=3\nDstlexicon=0\n",
        "[TextExport]\nAnalogScaled=0\nAnalogColNames=1\nVideoScaled=0\nVideoColNames=1\nShowResid=0\nShowMask=0\n"
        "Delimiter=\"Tab\"\nPrecision=3\nSamplesByFrame=1\nStartAtZero=0\nDoubleLimitTrajectory=1\nColumnWidth=12\n"
        "DelimitColNames=1\nMean_StdDev=0\n",
        "[Pellion]\nLocation=\"KSV\"\nSerial=\"  \"\nEquip=\"Kestrova, Inc QK-410\"\nRes=\"12\"\n",
        "[C3dSelection]\nHeader=1\nAnalogData=1\nVideoData=0\nNumPar=1\nParName0=\"POINT\"\nParSel0=1\n",
        "[VadSelection]\nHeader=1\nAnalogData=1\nNumPar=0\n",
        "[AdcSelection]\nHeader=1\nAnalogData=1\nNumPar=0\n",
        "[MacSelection]\nHeader=1\nAnalogData=1\nNumPar=0\nScale=\"0.00100000\"\n",
        "[CodasSelection]\nHeader=1\nAnalogData=1\nNumPar=0\n",
        "[BtsSelection]\nHeader=1\nAnalogData=1\nNumPar=0\n",
        "[ADC_Param]\nRateIndex=0\nGen_Scale=\"0.00488000\"\n",
    };
    std::size_t from = 0;
    // Each block is searched from the end of the previous one, so both the contents and the
    // section order are checked.
    for (const std::string& block : blocks) {
        const std::size_t at = text.find(block, from);
        ASSERT_NE(at, std::string::npos) << block << "\nnot in order in\n" << text;
        from = at + block.size();
    }
}

namespace {

// Moves most options off their defaults; paths and names hold blanks, commas, backslashes and
// dollar signs to exercise quoting.
void SetEveryValue(CTavix2App& app)
{
    app.m_nExportTo = 1;
    app.m_bLog = 1;
    app.m_bLogErrorOnly = 0;
    app.m_strLogFile = "/logs/with blank,comma\\and$dollar.log";
    app.m_dstExport = {1, 1, 1, 1, 7, 2};
    // ColumnWidth 40000 needs the full unsigned 16 bits.
    app.m_textExport = {1, 0, 1, 0, 1, 1, 1, 9, 0, 1, 0, 40000, 0, 1};
    app.m_c3dSelection = {{0, 0, 2, {"POINT", " lead"}, {1, 0}}, 0};
    app.m_vadSelection = {0, 1, 1, {"$VAR"}, {1}};
    app.m_adcSelection = {1, 0, 1, {"a,b"}, {0}};
    // Flag 255 must come back as 255, not 1.
    app.m_macSelection = {{0, 0, 1, {"C:\\dir"}, {255}}, 0.25f};
    app.m_codasSelection = {1, 1, 0, {}, {}};
    app.m_btsSelection = {0, 0, 3, {"x", "y", "z"}, {1, 1, 0}};
    app.m_nAdcRateIndex = 2;
    app.m_fAdcGenScale = 0.00488f;
    app.m_mapPellion = {{"Location", " Lab 3, room $2"}, {"Serial", "  "}, {"Equip", "a\\b"}, {"Res", "16"}};
}

// Compares two objects field by field. The tuples cover the fields the selection types share, and
// the C3D VideoData and Mac Scale extras are checked on their own.
void ExpectSameValues(const CTavix2App& a, const CTavix2App& b)
{
    EXPECT_EQ(a.m_nExportTo, b.m_nExportTo);
    EXPECT_EQ(a.m_bLog, b.m_bLog);
    EXPECT_EQ(a.m_bLogErrorOnly, b.m_bLogErrorOnly);
    EXPECT_EQ(a.m_strLogFile, b.m_strLogFile);
    const auto dst = [](const DstExportSettings& d) {
        return std::tuple(d.m_bAnalogScaled, d.m_bVideoScaled, d.m_bShowResid, d.m_bShowMask, d.m_nPrecision, d.m_nLexicon);
    };
    EXPECT_EQ(dst(a.m_dstExport), dst(b.m_dstExport));
    const auto text = [](const TextExportSettings& t) {
        return std::tuple(t.m_bAnalogScaled, t.m_bAnalogColNames, t.m_bVideoScaled, t.m_bVideoColNames, t.m_bShowResid,
                          t.m_bShowMask, t.m_nDelimiter, t.m_nPrecision, t.m_bSamplesByFrame, t.m_bStartAtZero,
                          t.m_bDoubleLimitTrajectory, t.m_nColumnWidth, t.m_bDelimitColNames, t.m_bMeanStdDev);
    };
    EXPECT_EQ(text(a.m_textExport), text(b.m_textExport));
    const auto sel = [](const auto& s) { return std::tuple(s.m_bHeader, s.m_bAnalogData, s.m_nNumPar, s.m_arrParName, s.m_arrParSel); };
    EXPECT_EQ(sel(a.m_c3dSelection), sel(b.m_c3dSelection));
    EXPECT_EQ(a.m_c3dSelection.m_bVideoData, b.m_c3dSelection.m_bVideoData);
    EXPECT_EQ(sel(a.m_vadSelection), sel(b.m_vadSelection));
    EXPECT_EQ(sel(a.m_adcSelection), sel(b.m_adcSelection));
    EXPECT_EQ(sel(a.m_macSelection), sel(b.m_macSelection));
    EXPECT_EQ(a.m_macSelection.m_fScale, b.m_macSelection.m_fScale);
    EXPECT_EQ(sel(a.m_codasSelection), sel(b.m_codasSelection));
    EXPECT_EQ(sel(a.m_btsSelection), sel(b.m_btsSelection));
    EXPECT_EQ(a.m_nAdcRateIndex, b.m_nAdcRateIndex);
    EXPECT_EQ(a.m_fAdcGenScale, b.m_fAdcGenScale);
    EXPECT_EQ(a.m_mapPellion, b.m_mapPellion);
}

// Saves every value, loads it into a second object, and returns the stored bytes.
std::string RoundTrip(const CTempConfig& config)
{
    // saved writes the store without loading first; a second object then loads it with the same
    // ui.
    CScriptedUi ui;
    CTavix2App saved(ui);
    SetEveryValue(saved);
    saved.SaveSettings();
    const CTavix2App loaded = LoadedApp(ui);
    ExpectSameValues(saved, loaded);
    return config.ReadSettings();
}

}  // namespace

namespace {

// The whole store as a first run on a fresh home leaves it.
std::string FirstRunStore(const CTempConfig& config)
{
    // Loading an empty store and saving writes every default, which gives the full set of keys.
    CScriptedUi ui;
    LoadedApp(ui).SaveSettings();
    return config.ReadSettings();
}

// The section/key names of whole that text lacks, blank-separated.
std::string KeysLacking(const std::string& text, const std::string& whole)
{
    // Lists missing keys as section/key, each followed by a blank. The result is empty when text
    // holds every key that whole has in the eleven sections.
    CIniDocument have;
    have.Parse(text);
    CIniDocument all;
    all.Parse(whole);
    std::string lacking;
    for (const char* section : {"Settings", "GCDExport", "TextExport", "Pellion", "C3dSelection", "VadSelection",
                                "AdcSelection", "MacSelection", "CodasSelection", "BtsSelection", "ADC_Param"})
        for (const std::string& key : all.Keys(section))
            if (!have.FindRaw(section, key))
                lacking += std::string(section) + "/" + key + " ";
    return lacking;
}

// Only the first match changes; a missing match is reported and the text returned unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

}  // namespace

TEST(AppSettings, SaveWritesOnlyTheValuesThisRunChanged)
{
    struct Case {
        const char* name;
        std::function<void(CTavix2App&)> change;
        std::string replaced;  // the text of the store the save replaces ("" none)
        std::string by;        // its new text
    };
    const Case cases[] = {
        {"Nothing", [](CTavix2App&) {}, "", ""},
        {"ExportFormat", [](CTavix2App& a) { a.m_nExportTo = 1; }, "ExportTo=0", "ExportTo=1"},
        {"TextDelimiter", [](CTavix2App& a) { a.m_textExport.m_nDelimiter = 0; }, "Delimiter=tab", "Delimiter=\"Comma\""},
        {"GeneralScale", [](CTavix2App& a) { a.m_fAdcGenScale = 0.5f; }, "Gen_Scale=\"0.00488000\"", "Gen_Scale=\"0.50000000\""},
        {"PellionSerial", [](CTavix2App& a) { a.m_mapPellion["Serial"] = "7"; }, "Serial=\"  \"", "Serial=\"7\""},
        {"HeaderFlagAlone", [](CTavix2App& a) { a.m_btsSelection.m_bHeader = 0; }, "[BtsSelection]\nHeader=1",
         "[BtsSelection]\nHeader=0"},
        {"SelectionList", [](CTavix2App& a) { a.m_c3dSelection = {{1, 1, 1, {"POINT"}, {0}}, 1}; },
         "VideoData=1\nNumPar=0\n", "VideoData=1\nNumPar=1\nParName0=\"POINT\"\nParSel0=0\n"},
    };
    for (const Case& c : cases) {
        CTempConfig config;
        CScriptedUi ui;
        // app loads the empty store, so it holds the defaults.
        CTavix2App app = LoadedApp(ui);
        // What another instance stored while this one ran; only the changed value may differ.
        const std::string other = Replaced(Replaced(Replaced(FirstRunStore(config), "Log=0", "Log=1"),
                                                    "Precision=3", "Precision=5"),
                                           "Delimiter=\"Tab\"", "Delimiter=tab");
        config.WriteSettings(other);
        c.change(app);
        app.SaveSettings();
        // Nothing leaves the file byte for byte. In every other case only the changed value's text
        // differs, and a respelled line the app changes is replaced whole.
        EXPECT_EQ(config.ReadSettings(), c.replaced.empty() ? other : Replaced(other, c.replaced, c.by)) << c.name;
    }
}

// A store that lacks values gets them, each after the last key of its section; the
// values it holds keep their bytes, in whatever spelling they read the same.
TEST(AppSettings, SaveWritesTheValuesTheStoreLacks)
{
    CTempConfig config;
    // The first run writes the reference text with every key; each case then overwrites the store.
    const std::string whole = FirstRunStore(config);
    struct Case {
        const char* name;
        std::string stored;
    };
    // Hand-written lines with blanks around the equals sign, a quoted number, single quotes, a
    // list missing a flag, and CRLF line ends must all be kept as written.
    const Case cases[] = {
        {"Nothing", ""},
        {"HandWritten", "; by hand\n[Settings]\n  Log = 1\nExportTo=\"0\"\n\n[Pellion]\nSerial='  '\n"},
        {"ListWithoutFlags", "[C3dSelection]\nNumPar=2\nParName0=POINT\nParSel0=1\nParName1=ANALOG\n"},
        {"CrLfLines", "[TextExport]\r\nColumnWidth=14\r\n"},
    };
    for (const Case& c : cases) {
        config.WriteSettings(c.stored);
        CScriptedUi ui;
        CTavix2App app = LoadedApp(ui);
        app.SaveSettings();
        const std::string text = config.ReadSettings();
        std::size_t from = 0;
        // Every stored line, CR included, must appear in order in the saved text. Each case's text
        // ends in a newline, so each step takes one whole line.
        for (std::size_t line = 0; line < c.stored.size();) {
            const std::size_t end = c.stored.find('\n', line) + 1;
            const std::size_t at = text.find(c.stored.substr(line, end - line), from);
            EXPECT_NE(at, std::string::npos) << c.name << ": lost " << c.stored.substr(line, end - line);
            from = at == std::string::npos ? from : at + end - line;
            line = end;
        }
        CTavix2App reloaded = LoadedApp(ui);
        // The reloaded values match those the save started from.
        ExpectSameValues(app, reloaded);
        EXPECT_EQ(KeysLacking(text, whole), "") << c.name;
        // Every setting is in the file now, so a second save writes nothing.
        reloaded.SaveSettings();
        EXPECT_EQ(config.ReadSettings(), text) << c.name;
    }
}

// A list with a hole is loaded without it; the save writes it again whole, renumbered,
// instead of filling the hole with a name that would read twice.
TEST(AppSettings, AListWithAHoleIsWrittenAgainWhole)
{
    CTempConfig config;
    // Index 1 is a hole, so the list loads as A and B with NumPar 2.
    config.WriteSettings("[AdcSelection]\nNumPar=3\nParName0=\"A\"\nParSel0=1\nParName2=\"B\"\nParSel2=1\n");
    CScriptedUi ui;
    LoadedApp(ui).SaveSettings();
    const CTavix2App reloaded = LoadedApp(ui);
    EXPECT_EQ(reloaded.m_adcSelection.m_arrParName, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(reloaded.m_adcSelection.m_arrParSel, (std::vector<uint8_t>{1, 1}));
    const std::string text = config.ReadSettings();
    // The lines already in the file stay, with NumPar lowered to 2. ParName2 now lies at NumPar
    // and is ignored.
    EXPECT_NE(text.find("NumPar=2\nParName0=\"A\"\nParSel0=1\nParName2=\"B\"\nParSel2=1\n"), std::string::npos) << text;
    // B is written again at index 1, after the existing keys.
    EXPECT_NE(text.find("ParName1=\"B\"\nParSel1=1\n"), std::string::npos) << text;
}

TEST(AppSettings, EveryBlockSurvivesSaveAndLoad)
{
    CTempConfig config;
    const std::string text = RoundTrip(config);
    // RoundTrip has already compared every field; these lines check the spelling: eight decimals
    // for floats, the delimiter by name, and two blanks kept by quoting.
    EXPECT_NE(text.find("Gen_Scale=\"0.00488000\""), std::string::npos) << text;
    EXPECT_NE(text.find("Scale=\"0.25000000\""), std::string::npos) << text;
    EXPECT_NE(text.find("Delimiter=\"Space\""), std::string::npos) << text;
    EXPECT_NE(text.find("Serial=\"  \""), std::string::npos) << text;
}

TEST(AppSettings, DecimalCommaLocaleStoresTheSameBytes)
{
    // Each round trip gets its own fresh tree; the second runs while CDecimalCommaLocale is in
    // effect.
    std::string cLocaleBytes;
    {
        CTempConfig config;
        cLocaleBytes = RoundTrip(config);
    }
    std::string commaLocaleBytes;
    {
        CDecimalCommaLocale comma;
        // The case fails rather than skips when de_DE.UTF-8 is missing.
        ASSERT_TRUE(comma.Active()) << "the de_DE.UTF-8 locale is not installed";
        CTempConfig config;
        commaLocaleBytes = RoundTrip(config);
    }
    // Equal bytes mean floats are written with a decimal point whatever the locale.
    EXPECT_EQ(commaLocaleBytes, cLocaleBytes);
}

TEST(AppSettings, SaveReplacesOnlyTheValuesItOwns)
{
    CTempConfig config;
    config.WriteSettings("[Settings]\nStartDir=\"/data\"\nWindowPos=\"0,1,2\"\nShowCmd=3\nLog=1\n"
                         "[Recent File List]\nFile1=\"/a.c3d\"\n[Control Bars-Bar0]\nVisible=1\n");
    CScriptedUi ui;
    CTavix2App app = LoadedApp(ui);
    // Another instance rewrites the file after the load, changing StartDir, WindowPos and the
    // recent files.
    config.WriteSettings("[Settings]\nStartDir=\"/elsewhere\"\nWindowPos=\"5,6,7\"\nShowCmd=3\nLog=1\n"
                         "[Recent File List]\nFile1=\"/b.c3d\"\nFile2=\"/a.c3d\"\n[Control Bars-Bar0]\nVisible=1\n");
    app.m_bLog = 0;
    app.SaveSettings();
    const CTavix2App after = LoadedApp(ui);
    EXPECT_EQ(after.m_bLog, 0);
    const std::string text = config.ReadSettings();
    // Only Log belongs to the app; the other instance's values must remain.
    for (const char* kept : {"StartDir=\"/elsewhere\"", "WindowPos=\"5,6,7\"", "File1=\"/b.c3d\"",
                             "File2=\"/a.c3d\"", "[Control Bars-Bar0]"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept << "\n" << text;
}

TEST(AppSettings, RecentFilesStopAtTheFirstEmptyEntry)
{
    struct Case {
        const char* stored;
        std::vector<std::string> files;
    };
    // Reading starts at File1 and stops at the first missing or empty entry. So File4 after a gap
    // and File3 after an empty File2 are never read, and File2 alone gives nothing.
    const Case cases[] = {
        {"File1=\"/a.c3d\"\nFile2=\"/b c.vad\"\nFile4=\"/d.adc\"\n", {"/a.c3d", "/b c.vad"}},  // File3 missing
        {"File1=\"/a.c3d\"\nFile2=\"\"\nFile3=\"/c.c3d\"\n", {"/a.c3d"}},                   // File2 empty
        {"File2=\"/b.c3d\"\n", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        CTempConfig config;
        config.WriteSettings(std::string("[Recent File List]\n") + c.stored);
        CScriptedUi ui;
        CTavix2App app(ui);
        app.LoadRecentFiles();
        // The File menu shows m_recentFiles, the drop-down GetRecentFiles: the same paths.
        EXPECT_EQ(app.m_recentFiles, c.files) << c.stored;
        std::vector<std::string> files{"stale"};
        // GetRecentFiles replaces the vector's contents, so stale is dropped.
        app.GetRecentFiles(files);
        EXPECT_EQ(files, c.files) << c.stored;
    }
}

TEST(AppSettings, RecentFilesSurviveSaveAndLoad)
{
    CTempConfig config;
    CScriptedUi ui;
    CTavix2App app(ui);
    app.m_recentFiles = {"/x.c3d", "/y.c3d"};
    // Only the recent files are saved here; other reads them into a fresh object.
    app.SaveRecentFiles();
    CTavix2App other(ui);
    other.LoadRecentFiles();
    EXPECT_EQ(other.m_recentFiles, (std::vector<std::string>{"/x.c3d", "/y.c3d"}));
}

// Under any address-space limit the store loads whole or gives the defaults, and no
// exception leaves the load: running out of memory reads the store as empty.
TEST(AppSettings, LoadingUnderAnyMemoryLimitGivesTheStoreOrTheDefaults)
{
    // 20000 names of about 105 characters each make a store of roughly 2.7 MB, large enough for a
    // load to run out of memory under the smaller limits.
    constexpr int kNames = 20000;
    CTempConfig config;
    const std::string tail(100, 'x');
    std::string text = "[C3dSelection]\nNumPar=" + std::to_string(kNames) + "\n";
    for (int i = 0; i < kNames; ++i)
        text += "ParName" + std::to_string(i) + "=\"" + tail + std::to_string(i) + "\"\nParSel" + std::to_string(i) + "=1\n";
    config.WriteSettings(text);
    CScriptedUi ui;
    CTavix2App app(ui);
    // The limits run from 1 to 61 MiB in steps of 4, sixteen in all, and reuse one app, so each
    // load must replace whatever the previous load left.
    for (std::size_t megabytes = 1; megabytes <= 61; megabytes += 4) {
        EXPECT_TRUE(PassesWithAddressSpace(megabytes << 20, [&] {
            app.LoadSettings();
            const C3dSelectionSettings& s = app.m_c3dSelection;
            // NumPar and both arrays must agree, and the list must be all 20000 names or none.
            // ColumnWidth, absent from the file, must keep its default of 12.
            const bool consistent = s.m_arrParName.size() == static_cast<std::size_t>(s.m_nNumPar) &&
                                    s.m_arrParSel.size() == s.m_arrParName.size();
            return consistent && (s.m_nNumPar == 0 || s.m_nNumPar == kNames) && app.m_textExport.m_nColumnWidth == 12;
        })) << megabytes << " MiB";
    }
}
