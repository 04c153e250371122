// The bytes a save leaves in Tavix2.conf, pinned whole: key order, spelling, number
// formatting and which keys a save writes, from a fresh home and from stores written by
// hand, before and after changes. The settings directory is written as @HOME@.
#include "shell/Tavix2App.h"

#include "support/Golden.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Held by hand: odd spellings, keys missing, a list with a hole, CR LF lines and values
// that belong to other parts of the program.
const char* const kHandWritten =
    "; kept by hand\n[Settings]\n  Log = 1\nExportTo=\"0\"\nStartDir=\"/data\"\n\n"
    "[TextExport]\nColumnWidth=14\nDelimiter=space\n"
    "[C3dSelection]\nNumPar=3\nParName0=POINT\nParSel0=1\nParName2=ANALOG\n"
    "[MacSelection]\nScale=0.5\n[Pellion]\nSerial='  '\n"
    "[ADC_Param]\r\nRateIndex=2\r\n[Recent File List]\nFile1=\"/a.c3d\"\n";

void ChangeEveryBlock(CTavix2App& app)
{
    app.m_nExportTo = 1;
    app.m_bLogErrorOnly = 0;
    app.m_strLogFile = "/logs/with blank,comma\\and\"quote\".log";
    app.m_dstExport = {1, 0, 1, 0, 7, 2};
    app.m_textExport.m_nDelimiter = 0;
    app.m_textExport.m_nColumnWidth = 40000;
    app.m_textExport.m_bMeanStdDev = 1;
    app.m_c3dSelection = {{0, 1, 2, {"POINT", " lead"}, {1, 0}}, 0};
    app.m_vadSelection.m_bAnalogData = 0;
    app.m_adcSelection = {1, 1, 1, {"a,b"}, {255}};
    app.m_macSelection.m_fScale = 0.25f;
    app.m_btsSelection = {0, 0, 3, {"x", "y", "z"}, {1, 1, 0}};
    app.m_nAdcRateIndex = 3;
    app.m_fAdcGenScale = -1.5e-5f;
    app.m_mapPellion["Equip"] = "a\\b\nc";
}

std::string SavedBytes(const CTempConfig& config)
{
    std::string bytes = config.ReadSettings();
    const std::string home = config.UserDir();
    for (std::size_t at = 0; (at = bytes.find(home, at)) != std::string::npos;)
        bytes.replace(at, home.size(), "@HOME@");
    return bytes;
}

}  // namespace

TEST(SettingsFileBytes, SavesWriteThePinnedBytes)
{
    struct Case {
        const char* golden;
        const char* stored;  // the store before the run (nullptr: none)
        bool load;
        std::function<void(CTavix2App&)> change;
        bool saveTwice;  // a save, then the change and a second save
    };
    const auto none = [](CTavix2App&) {};
    const Case cases[] = {
        {"fresh", nullptr, true, none, false},
        {"fresh_changed", nullptr, true, ChangeEveryBlock, false},
        {"fresh_changed_after_a_save", nullptr, true, ChangeEveryBlock, true},
        {"never_loaded", nullptr, false, none, false},
        {"hand_written", kHandWritten, true, none, false},
        {"hand_written_changed", kHandWritten, true, ChangeEveryBlock, false},
        {"hand_written_never_loaded", kHandWritten, false, ChangeEveryBlock, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        CTempConfig config;
        if (c.stored)
            config.WriteSettings(c.stored);
        CScriptedUi ui;
        CTavix2App app(ui);
        if (c.load)
            app.LoadSettings();
        if (c.saveTwice)
            app.SaveSettings();
        c.change(app);
        app.SaveSettings();
        ExpectGoldenBytes(SavedBytes(config), SourceDir() + "/tests/shell/golden/" + c.golden + ".conf");
    }
}
