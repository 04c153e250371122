#pragma once
#include "export/ExportRecords.h"
#include "export/Group.h"
#include "export/HeaderItem.h"
#include "export/Param.h"
#include "export/SampleColumn.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The record lists of a document the user selects from.
enum class ExportPart { Groups, Params, Channels, Points };

// What the DST and text writers read of an opened document, whatever its format: the
// header values, events, groups and parameters, the analog channels with their labels
// and scaling, the optional 3-D points, what is selected, and the export range as
// indices of the file's frames. A format implements it over its document.
class CExportSource {
public:
    virtual ~CExportSource() = default;

    virtual const std::string& SourcePath() const = 0;
    virtual bool HeaderSelected() const = 0;
    virtual std::vector<HeaderItem> DstHeaderItems() const = 0;
    virtual std::vector<HeaderItem> TextHeaderItems() const = 0;
    // The header events; none where the format has no events.
    virtual std::vector<EventFields> Events() const { return {}; }

    virtual std::span<const CGroup> Groups() const = 0;
    virtual std::span<const CParam> Params() const = 0;
    // True when record index of the part is to be exported.
    virtual bool IsSelected(ExportPart part, std::size_t index) const = 0;
    // Whether the "$" heads of group and parameter blocks get '_' for every blank.
    virtual bool ReplacesBlanksInBlockHeads() const = 0;
    // The document's name in the text export's parameter-length report ("CAdcDoc").
    virtual std::string_view ParamReportTag() const = 0;

    // The export range: file frame indices from begin up to end (exclusive).
    virtual uint64_t ExportFrameBegin() const = 0;
    virtual uint64_t ExportFrameEnd() const = 0;

    virtual std::size_t ChannelCount() const = 0;
    // One label per channel, as the file names it or numbered.
    virtual std::vector<std::string> ChannelLabels() const = 0;
    // Channel samples per frame, and per second for the text export's time column.
    virtual uint64_t SamplesPerFrame() const = 0;
    virtual double ChannelRate() const = 0;
    // Added to a frame index for its time: 1 where frames are numbered from 1 and frame f
    // is shown at f / rate.
    virtual uint64_t TimeOrigin() const { return 0; }
    // True when the samples are stored as integers (unscaled ones get no decimals).
    virtual bool IntegerSamples() const = 0;
    virtual SampleColumn ChannelColumn(std::size_t channel, bool scaled, int decimals) const = 0;

    // Formats with 3-D points (four values per frame: X, Y, Z and the residual word).
    virtual bool HasPoints() const { return false; }
    virtual std::size_t PointCount() const { return 0; }
    virtual std::vector<std::string> PointLabels() const { return {}; }
    virtual double FrameRate() const { return 0.0; }
    // X, Y and Z of a point at 4f .. 4f + 2, scaled by the file's factor when asked.
    virtual SampleColumn PointColumn(std::size_t point, bool scaled, int decimals) const;
    // Residual of a point in frame f (negative when invalid) and its camera mask.
    virtual float PointResidual(std::size_t point, uint64_t frame, std::string& mask) const;
};

// The indices of the part's records the source selects, of count records.
std::vector<std::size_t> SelectedIndices(const CExportSource& source, ExportPart part, std::size_t count);
// Decimals of samples and point coordinates: integer values written unscaled are whole numbers.
int SampleDecimals(const CExportSource& source, bool scaled, int precision);
