#include "analog/codas/CodFormat.h"

#include "analog/AnalogExpReport.h"
#include "shell/Tavix2App.h"

namespace {

const CCod& Cod(const CDocumentCore& doc)
{
    return AnalogReaderOf<CCod>(doc);
}

double Channels(const CDocumentCore& doc) { return Cod(doc).m_nChannels; }
double Rate(const CDocumentCore& doc) { return Cod(doc).m_fRate; }
double FirstFrame(const CDocumentCore&) { return 1; }
double LastFrame(const CDocumentCore& doc) { return Cod(doc).m_nFrames; }

// The first and last frame describe the file, not the export range.
const HeaderField kDstHeader[] = {
    {"Number of Analog Channels", Channels},
    {"Sampling Rate", Rate, 4},
    {"First Frame", FirstFrame},
    {"Last Frame", LastFrame},
};
const HeaderField kTextHeader[] = {
    {"Number of Analog Channels", Channels},
    {"Sampling Frequency", Rate, 4},
    {"First Frame", FirstFrame},
    {"Last Frame", LastFrame},
};

const DataBranch kDataBranches[] = {DataBranch::Analog};

// Always scaled, over the export range.
ExpReport ExpReportOf(const CAnalogDoc& doc)
{
    const CTavix2App& app = doc.GetApp();
    return MakeAnalogExpReport(doc.GetReader(), doc.m_strAnalogSel, doc.m_nFirstFrame, doc.m_nLastFrame,
                               GetPellionInfo(app.m_mapPellion), app.Today());
}

// The .dat and .wdq documents differ only in their templates.
constexpr CFormatDescriptor kCodCore{
    .m_strParamReportTag = "CAdcDoc",
    .m_pSelection = [](CTavix2App& app) -> SelectionSettings& { return app.m_codasSelection; },
    .m_dstHeader = kDstHeader,
    .m_textHeader = kTextHeader,
    .m_dataBranches = kDataBranches,
    .m_nChannelDigits = 3,
    .m_bEmgReport = true,
};

}  // namespace

const CAnalogDescriptor kCodDatFormat{.m_core = kCodCore, .m_pExpReport = ExpReportOf};
const CAnalogDescriptor kCodWdqFormat{.m_core = kCodCore, .m_pExpReport = ExpReportOf};
