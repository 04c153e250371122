#pragma once
#include "base/CalendarDate.h"
#include "base/LogPort.h"
#include "platform/SettingsStore.h"
#include "shell/Settings.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CSettingsStore;
class Ui;

// The application object: holder of every option setting and of the state documents
// and the shell share. Framework-free; the wx application owns one.
class CTavix2App : public CLogPort {
public:
    explicit CTavix2App(Ui& ui);

    Ui& GetUi() { return m_ui; }

    // Where the documents take today's date from (the EMG report's dates): the local
    // clock unless another one is set.
    using Clock = std::function<CalendarDate()>;
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    CalendarDate Today() const { return m_clock(); }

    // Settings store (Tavix2.conf): loaded once at start, saved once at exit. A save
    // writes the values that differ from those loaded (all of them when nothing was
    // loaded) and those the file lacks, so the file names every setting and what another
    // running instance stored meanwhile is kept. A store refused for its size is
    // reported at load and never replaced.
    void LoadSettings();
    void SaveSettings();
    void LoadExportSettings(const CSettingsStore& store);
    void SaveExportSettings(CSettingsStore& store) const;
    void LoadC3dSelection(const CSettingsStore& store);
    void LoadVadSelection(const CSettingsStore& store);
    void LoadAdcSelection(const CSettingsStore& store);
    void LoadMacSelection(const CSettingsStore& store);
    void LoadCodasSelection(const CSettingsStore& store);
    void LoadBtsSelection(const CSettingsStore& store);
    void SaveC3dSelection(CSettingsStore& store) const;
    void SaveVadSelection(CSettingsStore& store) const;
    void SaveAdcSelection(CSettingsStore& store) const;
    void SaveMacSelection(CSettingsStore& store) const;
    void SaveCodasSelection(CSettingsStore& store) const;
    void SaveBtsSelection(CSettingsStore& store) const;

    // "Recent File List" File1..File9 of the settings store into m_recentFiles (up to the
    // first empty entry) and back. Conversion mode never saves it.
    void LoadRecentFiles();
    void SaveRecentFiles() const;

    // Records the program's path as "Exe" in the machine-wide settings; failures are silent.
    void RegisterExePath();

    static void CopyDstSettings(const DstExportSettings* src, DstExportSettings* dst);
    static void CopyTextSettings(const TextExportSettings* src, TextExportSettings* dst);
    static void CopyC3dSelection(const C3dSelectionSettings* src, C3dSelectionSettings* dst);
    static void CopySelection(const SelectionSettings* src, SelectionSettings* dst);
    static void CopyMacSelection(const MacSelectionSettings* src, MacSelectionSettings* dst);

    // Box first (when asked), then one line appended to the log file (when asked and
    // logging is on). Errors pass (text, true, true); information lines pass
    // (text, false, m_bLogErrorOnly == 0).
    void LogMessage(const std::string& message, bool showBox, bool writeLog) override;
    // The log port's boxes and notices go to the Ui port.
    void ShowMessage(const std::string& text) override;
    void ShowNotice(const std::string& text) override;

    // Splits at every comma; no trimming; empty parts kept (n commas give n + 1 parts).
    static void ParseCommaList(const std::string& text, std::vector<std::string>& parts);

    // The recent-file list from the most recent on (at most 12, stops at an empty entry).
    void GetRecentFiles(std::vector<std::string>& files) const;

    // VDO label file tavix2.ini. A file refused for its size is reported by
    // LoadVdoLabels; LoadVdoExtra, which start-up calls after it, reads it quietly.
    void LoadVdoLabels();
    void LoadVdoExtra();
    void WriteVdoLabels(class CTextSink& file) const;
    void WriteVdoExtra(class CTextSink& file) const;
    // Rewrites tavix2.ini from the lists (temp file and rename). When it cannot be
    // written the file keeps its old contents, the person is told, and false comes back.
    bool SaveVdoFile();

    int m_bBatchRunning = 0;
    uint64_t m_nExportsDone = 0;  // exports the exporter frame completed in this run
    std::string m_strDstHeader;  // "#!DST-2.0 Data file created by Tavix2 2.560\n"
    std::string m_strIniPath;
    std::vector<std::string> m_arrVdoLabels;
    std::vector<std::string> m_arrVdoNewLabels;
    std::vector<std::string> m_arrVdoExtra;
    int m_bLog = 0;
    std::string m_strLogFile;
    int m_bLogErrorOnly = 0;
    std::vector<std::string> m_arrDelimiters;      // ",", " ", "\t"
    std::vector<std::string> m_arrDelimiterNames;  // "Comma", "Space", "Tab"
    uint8_t m_nExportTo = 0;  // 0 DST, 1 delimited text
    DstExportSettings m_dstExport;
    TextExportSettings m_textExport;
    C3dSelectionSettings m_c3dSelection;
    SelectionSettings m_vadSelection;
    SelectionSettings m_adcSelection;
    MacSelectionSettings m_macSelection;
    SelectionSettings m_codasSelection;
    SelectionSettings m_btsSelection;
    std::array<float, 4> m_fAdcRates{50.0f, 59.89f, 60.0f, 200.0f};
    uint8_t m_nAdcRateIndex = 0;
    float m_fAdcGenScale = 0.0f;
    std::map<std::string, std::string> m_mapPellion;  // "Location", "Serial", "Equip", "Res"
    std::vector<std::string> m_recentFiles;  // "Recent File List" File1..File9, most recent first

private:
    void LoadSettingsFrom(const CSettingsStore& store);
    // Every value of the settings table in its stored form, in the order of a save.
    std::vector<SettingValue> SettingValues() const;

    Ui& m_ui;
    Clock m_clock;
    std::optional<std::vector<SettingValue>> m_loadedSettings;  // as of the last load or save
};
