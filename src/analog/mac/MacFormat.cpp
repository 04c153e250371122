#include "analog/mac/MacFormat.h"

#include "analog/mac/MacExpReport.h"
#include "shell/Tavix2App.h"

namespace {

const CMac& Mac(const CDocumentCore& doc)
{
    return AnalogReaderOf<CMac>(doc);
}

// The same four lines head the DST block and the text list.
const HeaderField kHeader[] = {
    {"Number of Analog Channels", [](const CDocumentCore& d) -> double { return Mac(d).m_nChannels; }},
    {"First Frame", [](const CDocumentCore&) -> double { return 1; }},
    {"Last Frame", [](const CDocumentCore& d) -> double { return Mac(d).m_nFrames; }},
    {"Sampling Frequency", [](const CDocumentCore& d) -> double { return Mac(d).m_fRate; }, 3},
};

const DataBranch kDataBranches[] = {DataBranch::Analog};

}  // namespace

const CAnalogDescriptor kMacFormat{
    .m_core =
        {
            .m_strParamReportTag = "CAdcDoc",  // as the CODAS and ADC documents name their reports
            .m_pSelection = [](CTavix2App& app) -> SelectionSettings& { return app.m_macSelection; },
            .m_dstHeader = kHeader,
            .m_textHeader = kHeader,
            .m_dataBranches = kDataBranches,
            .m_nChannelDigits = 3,
            .m_bEmgReport = true,
            .m_bClearStatusAfterFailedOpen = true,
        },
    .m_pExpReport =
        [](const CAnalogDoc& doc) {
            const CTavix2App& app = doc.GetApp();
            return MakeMacExpReport(AnalogReaderOf<CMac>(doc), doc.m_strAnalogSel, doc.m_nFirstFrame,
                                    doc.m_nLastFrame, GetPellionInfo(app.m_mapPellion), app.Today(),
                                    app.m_macSelection.m_fScale);
        },
};
