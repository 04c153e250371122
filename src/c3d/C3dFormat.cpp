#include "c3d/C3dDoc.h"
#include "shell/Tavix2App.h"

namespace {

const CC3d& Reader(const CDocumentCore& doc)
{
    return static_cast<const CC3dDoc&>(doc).m_reader;
}

// The ten values of the C3D file header, for the DST header block and the text list.
const HeaderField kHeader[] = {
    {"First Parameter Record", [](const CDocumentCore& d) -> double { return Reader(d).m_nParamBlock; }},
    {"Number of 3D Points", [](const CDocumentCore& d) -> double { return Reader(d).m_nPoints; }},
    {"Number of Analog Channels", [](const CDocumentCore& d) -> double { return Reader(d).m_nAnalogChannels; }},
    {"First Video Frame", [](const CDocumentCore& d) -> double { return Reader(d).m_nFirstFrame; }},
    {"Last Video Frame", [](const CDocumentCore& d) -> double { return Reader(d).m_nLastFrame; }},
    {"Maximum Interpolation Gap", [](const CDocumentCore& d) -> double { return Reader(d).m_nMaxGap; }},
    {"Marker Scale Factor", [](const CDocumentCore& d) -> double { return Reader(d).m_fScale; }, 6},
    {"Data Start Record", [](const CDocumentCore& d) -> double { return Reader(d).m_nDataBlock; }},
    {"Analog to Video Ratio", [](const CDocumentCore& d) -> double { return Reader(d).m_nAnalogSamples; }},
    {"Video Frame Rate", [](const CDocumentCore& d) -> double { return Reader(d).m_fFrameRate; }, 3},
};

const DataBranch kDataBranches[] = {DataBranch::Analog, DataBranch::Points};

}  // namespace

const CFormatDescriptor kC3dFormat{
    // The C3D text export reports parameter lengths under the ADC document's name.
    .m_strParamReportTag = "CAdcDoc",
    .m_pSelection = [](CTavix2App& app) -> SelectionSettings& { return app.m_c3dSelection; },
    .m_pPointDefault = [](const CTavix2App& app) { return app.m_c3dSelection.m_bVideoData; },
    .m_dstHeader = kHeader,
    .m_textHeader = kHeader,
    .m_bPoints = true,
    .m_bBlanksToUnderscoreInHeads = true,
    .m_dataBranches = kDataBranches,
    .m_nChannelDigits = 2,
    .m_bVdoFlavour = true,
    .m_bEmgReport = true,
    .m_nRangeBits = 16,
};
