#pragma once
#include "export/ExpReportWriter.h"
#include "export/FormatDescriptor.h"
#include "export/Group.h"
#include "export/HeaderItem.h"
#include "export/Param.h"
#include "shell/ConvertibleDoc.h"
#include "shell/ExporterFrame.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CExportSource;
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

enum class HeaderFor { Dst, Text };

// What every document does alike whatever its format: the open step, the selection
// (masks, header flag, tri-states, default selection), the export range, Save, Save As,
// Frames, the first step of Defaults and the run of an export. The format's document
// derives from it, owns the reader and answers the hooks below; its descriptor says
// what else differs. No widgets: the desktop wraps it and runs the dialogs.
class CDocumentCore : public CConvertibleDoc {
public:
    CDocumentCore(CTavix2App& app, const CFormatDescriptor& format);

    // Reads the file and sets the selection and range; false when the reader refused it.
    bool OnOpenDocument(const std::string& path);
    void OnCloseDocument();

    virtual void InitSelection();
    void ApplyDefaultSelection();
    void UpdateSelectionState();
    // 1 when the masks hold no "0" (an empty mask too), 0 when they hold no "1", else 2.
    static uint8_t TriState(std::string_view mask, std::string_view more = {});
    // Any character but "0" selects; a record past the mask's end counts as selected.
    static bool IsSelected(const std::string& mask, std::size_t index);

    // The DST flavour the settings ask for, where the format has it; else the full one.
    uint64_t ExportDst(const std::string& outputPath) override;
    bool CanExportC3d() const override { return m_format.m_bC3dExport; }
    // The DST flavours: full; VDO and EMG report where the descriptor names them (a
    // document that names one it does not write refuses it).
    virtual uint64_t ExportDstFull(const std::string& outputPath) = 0;
    virtual uint64_t ExportDstVdo(const std::string& outputPath);
    virtual uint64_t ExportDstExp(const std::string& outputPath);

    // Save: the source path with the extension of the default export format.
    std::string SavePath() const;
    uint64_t OnFileSave();
    // Save As: the dialog's initial name, then its path and filter (counted from 1).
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

    // The export range as indices of the file's frames, clamped to the file.
    uint64_t ExportFrameBegin() const;
    uint64_t ExportFrameEnd() const;
    std::vector<HeaderItem> HeaderItems(HeaderFor use = HeaderFor::Dst) const;

    // What the format's reader holds.
    virtual const std::string& SourcePath() const = 0;
    // The files the open read besides the data file.
    virtual std::vector<std::string> OtherFilesRead() const { return {}; }
    std::vector<std::string> FilesRead() const override;
    virtual const std::vector<CGroup>& Groups() const = 0;
    virtual const std::vector<CParam>& Params() const = 0;
    virtual std::size_t ChannelCount() const = 0;
    virtual std::size_t PointCount() const { return 0; }
    // The file's first and last frame numbers.
    virtual uint32_t FileFirstFrame() const = 0;
    virtual uint32_t FileLastFrame() const = 0;
    virtual std::vector<std::string> AnalogLabels() const = 0;
    virtual std::vector<std::string> PointLabels() const { return {}; }

    const CFormatDescriptor& Format() const { return m_format; }
    CTavix2App& GetApp() const { return m_app; }
    // The status text this document set last ("Opened File ...", "Saved file ...");
    // ShowStatus puts it in the status pane again, as its window comes to the front.
    const std::string& StatusText() const { return m_strStatusText; }
    void ShowStatus() const;
    // Tests write through a device of their own.
    void SetSinkOpener(CExporterFrame::SinkOpener opener) { m_opener = std::move(opener); }

    int m_bDocLoaded = 0;
    int m_bTreeDirty = 0;
    std::string m_strGroupSel;
    std::string m_strParamSel;
    std::string m_strAnalogSel;
    std::string m_strPointSel;
    uint8_t m_bHeaderSel = 0;
    uint8_t m_nParamState = 0;
    uint8_t m_nDataState = 0;
    uint8_t m_nAnalogState = 0;
    uint8_t m_nPointState = 0;
    uint32_t m_nFirstFrame = 0;
    uint32_t m_nLastFrame = 0;

protected:
    // Reads the file at path into the reader; false when it refused the file (it has
    // reported why).
    virtual bool ReadFile(const std::string& path) = 0;
    virtual void EmptyReader() = 0;

    // The progress bar's range is 16 bits wide but for the EMG report.
    // askInBatch: the overwrite question also comes during a batch run (the C3D export).
    uint64_t RunExport(const std::string& outputPath, CExportWriter& writer, uint32_t maxProgress = 0xFFFF,
                       bool askInBatch = false);
    // The EMG report, then the warning about values over 1000 uV when it completed.
    uint64_t RunExpReport(const std::string& outputPath, ExpReport report);
    // The full DST flavour and the text export of what the source gives.
    uint64_t RunDstFull(const CExportSource& source, const std::string& outputPath);
    uint64_t RunText(const CExportSource& source, const std::string& outputPath);
    void SetStatus(const std::string& text);

private:
    uint64_t RefuseFlavour(const std::string& outputPath, std::string_view flavour);
    uint64_t SaveTo(const std::string& outputPath, SaveAsExport what);
    SelectionSettings& Defaults() const { return m_format.m_pSelection(m_app); }
    void ApplyGroupDefault(const std::string& name, char flag);
    uint64_t FileFrameCount() const;

    CTavix2App& m_app;
    const CFormatDescriptor& m_format;
    CExporterFrame::SinkOpener m_opener;
    std::string m_strStatusText;
};

// The opener of a kind whose document is Doc, for the kind's row in the table of
// document kinds: null when the file did not open.
template <class Doc>
std::unique_ptr<CConvertibleDoc> OpenDocument(CTavix2App& app, const std::string& path)
{
    auto doc = std::make_unique<Doc>(app);
    if (!doc->OnOpenDocument(path))
        return nullptr;
    return doc;
}
