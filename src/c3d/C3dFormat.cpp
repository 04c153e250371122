/*
 * Describes the C3D format to the shared document code. It supplies the ten header values read
 * straight from the reader, the data branches to export, and where the application keeps C3D
 * selection settings. Every header value is returned as a double. The scale factor and the frame
 * rate carry their own decimal counts of 6 and 3.
 */
#include "c3d/C3dDoc.h"
#include "shell/Tavix2App.h"

namespace {

// The ten values of the C3D file header, for the DST header block and the text list.
const HeaderField<CC3d> kHeader[] = {
    {"First Parameter Record", [](const CC3d& c3d) -> double { return c3d.m_nParamBlock; }},
    {"Number of 3D Points", [](const CC3d& c3d) -> double { return c3d.m_nPoints; }},
    {"Number of Analog Channels", [](const CC3d& c3d) -> double { return c3d.m_nAnalogChannels; }},
    {"First Video Frame", [](const CC3d& c3d) -> double { return c3d.m_nFirstFrame; }},
    {"Last Video Frame", [](const CC3d& c3d) -> double { return c3d.m_nLastFrame; }},
    {"Maximum Interpolation Gap", [](const CC3d& c3d) -> double { return c3d.m_nMaxGap; }},
    {"Marker Scale Factor", [](const CC3d& c3d) -> double { return c3d.m_fScale; }, 6},
    {"Data Start Record", [](const CC3d& c3d) -> double { return c3d.m_nDataBlock; }},
    {"Analog to Video Ratio", [](const CC3d& c3d) -> double { return c3d.m_nAnalogSamples; }},
    {"Video Frame Rate", [](const CC3d& c3d) -> double { return c3d.m_fFrameRate; }, 3},
};

const DataBranch kDataBranches[] = {DataBranch::Analog, DataBranch::Points};

}  // namespace

// The one ten-entry list is given for both arguments.
const HeaderFields<CC3d> kC3dHeader{kHeader, kHeader};

// Designated initializers name only the fields that differ. Every other descriptor field keeps its
// default.
const CFormatDescriptor kC3dFormat{
    // The C3D text export reports parameter lengths under the ADC document's name.
    .m_strParamReportTag = "CAdcDoc",
    .m_pSelection = [](CTavix2App& app) -> SelectionSettings& { return app.m_c3dSelection; },
    .m_pPointDefault = [](const CTavix2App& app) { return app.m_c3dSelection.m_bVideoData; },
    .m_bBlanksToUnderscoreInHeads = true,
    .m_dataBranches = kDataBranches,
    .m_nChannelDigits = 2,
    .m_nRangeBits = 16,
};
