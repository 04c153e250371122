#pragma once
#include "c3d/C3d.h"
#include "shell/ConvertibleDoc.h"
#include "export/SampleColumn.h"
#include "shell/ExporterFrame.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CTavix2App;

// The range the Frames dialog offers and its two labels.
struct FramesRange {
    uint32_t m_nMinFrame = 0;
    uint32_t m_nMaxFrame = 0;
    uint32_t m_nFirstFrame = 0;
    uint32_t m_nLastFrame = 0;
    std::string m_strFirstLabel;  // "First Frame : <file's first frame>"
    std::string m_strLastLabel;   // "Last Frame : <file's last frame>"
};

// One value of the file header as the DST header block and the text header list show it.
struct HeaderItem {
    std::string_view m_strLabel;
    int64_t m_nValue = 0;
    double m_dValue = 0.0;
    int m_nPrecision = -1;  // -1: the integer m_nValue, else m_dValue with these decimals
};

// The document of one opened C3D file: its reader, what the user chose to export (the
// masks, the header flag, the frame range) and the exporters. No widgets: the desktop
// wraps it and runs the dialogs; the batch run and conversion mode use it directly.
class CC3dDoc final : public CConvertibleDoc {
public:
    explicit CC3dDoc(CTavix2App& app);

    // Reads the file and sets the selection and range; false when the reader refused it.
    bool OnOpenDocument(const std::string& path);
    void OnCloseDocument();

    void InitSelection();
    void ApplyDefaultSelection();
    void UpdateSelectionState();
    // 1 when the masks hold no "0" (an empty mask too), 0 when they hold no "1", else 2.
    static uint8_t TriState(std::string_view mask, std::string_view more = {});

    uint64_t ExportDst(const std::string& outputPath) override;
    uint64_t ExportText(const std::string& outputPath) override;
    uint64_t ExportDstFull(const std::string& outputPath);
    uint64_t ExportDstVdo(const std::string& outputPath);
    uint64_t ExportDstExp(const std::string& outputPath);
    uint32_t CountDstSteps() const;

    // Save: the source path with the extension of the default export format.
    std::string SavePath() const;
    uint64_t OnFileSave();
    // Save As: the dialog's initial name, then its path and filter (1 DST, 2 text).
    std::string SaveAsInitialName() const;
    uint64_t SaveAs(const std::string& dialogPath, int filterIndex);
    // First step of Defaults: the open file's group names join the selection defaults.
    void AddGroupsToDefaults() override;

    FramesRange GetFramesRange() const;
    // Takes the Frames dialog's values; false (nothing changed) outside the file's range.
    bool SetFrames(uint32_t first, uint32_t last);

    uint32_t GetFirstFrame() const override { return m_nFirstFrame; }
    uint32_t GetLastFrame() const override { return m_nLastFrame; }
    void SetExportRange(uint32_t first, uint32_t last) override;
    int RangeBits() const override { return 16; }

    // What the writers read: selection, range as file frame indices (clamped to the
    // file), labels, header values and sample columns.
    static bool IsSelected(const std::string& mask, std::size_t index);
    uint64_t ExportFrameBegin() const;
    uint64_t ExportFrameEnd() const;
    std::vector<std::string> AnalogLabels() const;
    std::vector<std::string> PointLabels() const;
    std::array<HeaderItem, 10> HeaderItems() const;
    // Channel i; scaled by general scale, channel scale and offset when asked.
    SampleColumn AnalogColumn(int channel, bool scaled, int decimals) const;

    CTavix2App& GetApp() const { return m_app; }
    const std::string& SourcePath() const { return m_reader.m_strFilePath; }
    // Tests write through a device of their own.
    void SetSinkOpener(CExporterFrame::SinkOpener opener) { m_opener = std::move(opener); }

    CC3d m_reader;
    int m_bDocLoaded = 0;
    int m_bTreeDirty = 0;
    std::string m_strGroupSel;
    std::string m_strParamSel;
    std::string m_strAnalogSel;
    std::string m_strPointSel;
    std::string m_strPlateSel;  // FX FY FZ DX DY TZ per force plate, for the VDO writer
    uint8_t m_bHeaderSel = 0;
    uint8_t m_nParamState = 0;
    uint8_t m_nDataState = 0;
    uint8_t m_nAnalogState = 0;
    uint8_t m_nPointState = 0;
    uint16_t m_nFirstFrame = 0;
    uint16_t m_nLastFrame = 0;

private:
    uint64_t RunExport(const std::string& outputPath, CExportWriter& writer, uint32_t maxProgress = 0xFFFF);
    uint64_t SaveTo(const std::string& outputPath, bool text);
    void SetStatus(const std::string& text);

    CTavix2App& m_app;
    CExporterFrame::SinkOpener m_opener;
};

// The opener conversion mode and the batch run use for C3D files.
std::unique_ptr<CConvertibleDoc> OpenC3dDoc(CTavix2App& app, const std::string& path);
