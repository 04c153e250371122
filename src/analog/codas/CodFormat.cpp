/*
 * Describes both CODAS document kinds to the analog document template. It supplies the header
 * lines written before exported data, the CODAS selection settings, the analog data branch and the
 * report builder. Both descriptors share one core and one pair of header tables.
 */
#include "analog/codas/CodFormat.h"

#include "analog/AnalogExpReport.h"
#include "shell/Tavix2App.h"

namespace {

double Channels(const CCod& cod) { return cod.m_nChannels; }
double Rate(const CCod& cod) { return cod.m_fRate; }
double FirstFrame(const CCod&) { return 1; }
double LastFrame(const CCod& cod) { return cod.m_nFrames; }

// The first and last frame describe the file, not the export range.
const HeaderField<CCod> kDstHeader[] = {
    {"Number of Analog Channels", Channels},
    {"Sampling Rate", Rate, 4},
    {"First Frame", FirstFrame},
    {"Last Frame", LastFrame},
};
// Matches the DST table except that the rate line is captioned Sampling Frequency.
const HeaderField<CCod> kTextHeader[] = {
    {"Number of Analog Channels", Channels},
    {"Sampling Frequency", Rate, 4},
    {"First Frame", FirstFrame},
    {"Last Frame", LastFrame},
};

const DataBranch kDataBranches[] = {DataBranch::Analog};

// Always scaled, over the export range.
ExpReport ExpReportOf(const CCod& cod, const CDocumentCore& doc)
{
    // The selection and frame range come from the document, and the subject info and date from the
    // application.
    const CTavix2App& app = doc.GetApp();
    return MakeAnalogExpReport(cod, doc.m_strAnalogSel, doc.m_nFirstFrame, doc.m_nLastFrame,
                               GetPellionInfo(app.m_mapPellion), app.Today());
}

// The .dat and .wdq documents differ only in their templates.
constexpr CFormatDescriptor kCodCore{
    .m_strParamReportTag = "CAdcDoc",
    .m_pSelection = [](CTavix2App& app) -> SelectionSettings& { return app.m_codasSelection; },
    .m_dataBranches = kDataBranches,
    .m_nChannelDigits = 3,
};

}  // namespace

const CAnalogDescriptor<CCod> kCodDatFormat{
    .m_core = kCodCore, .m_header = {kDstHeader, kTextHeader}, .m_pExpReport = ExpReportOf};
const CAnalogDescriptor<CCod> kCodWdqFormat{
    .m_core = kCodCore, .m_header = {kDstHeader, kTextHeader}, .m_pExpReport = ExpReportOf};
