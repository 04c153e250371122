/*
 * Describes the MAC document to the analog document template. One header table serves both
 * exported layouts, and the MAC selection settings supply the defaults and report scale. The
 * status is cleared after a failed open.
 */
#include "analog/mac/MacFormat.h"

#include "analog/mac/MacExpReport.h"
#include "shell/Tavix2App.h"

namespace {

// The same four lines head the DST block and the text list.
const HeaderField<CMac> kHeader[] = {
    {"Number of Analog Channels", [](const CMac& mac) -> double { return mac.m_nChannels; }},
    {"First Frame", [](const CMac&) -> double { return 1; }},
    {"Last Frame", [](const CMac& mac) -> double { return mac.m_nFrames; }},
    {"Sampling Frequency", [](const CMac& mac) -> double { return mac.m_fRate; }, 3},
};

const DataBranch kDataBranches[] = {DataBranch::Analog};

}  // namespace

const CAnalogDescriptor<CMac> kMacFormat{
    .m_core =
        {
            .m_strParamReportTag = "CAdcDoc",  // as the CODAS and ADC documents name their reports
            .m_pSelection = [](CTavix2App& app) -> SelectionSettings& { return app.m_macSelection; },
            .m_dataBranches = kDataBranches,
            .m_nChannelDigits = 3,
            .m_bClearStatusAfterFailedOpen = true,
        },
    .m_header = {kHeader, kHeader},
    .m_pExpReport =
        [](const CMac& mac, const CDocumentCore& doc) {
            // The selection, frame range and report scale are read from the document and
            // application each time a report is made.
            const CTavix2App& app = doc.GetApp();
            return MakeMacExpReport(mac, doc.m_strAnalogSel, doc.m_nFirstFrame,
                                    doc.m_nLastFrame, GetPellionInfo(app.m_mapPellion), app.Today(),
                                    app.m_macSelection.m_fScale);
        },
};
