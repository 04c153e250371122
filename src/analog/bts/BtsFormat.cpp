#include "analog/bts/BtsFormat.h"

#include "shell/Tavix2App.h"

namespace {

const CBts& Bts(const CDocumentCore& doc)
{
    return AnalogReaderOf<CBts>(doc);
}

double Channels(const CDocumentCore& doc) { return Bts(doc).GetStoredChannelCount(); }
double Rate(const CDocumentCore& doc) { return Bts(doc).GetRate(); }
double StartTime(const CDocumentCore& doc) { return Bts(doc).GetStartTime(); }
double EndTime(const CDocumentCore& doc) { return Bts(doc).GetEndTime(); }

// "End Time" stands one column short of the others, as every BTS export has it.
const HeaderField kDstHeader[] = {
    {"Number of Analog Channels", &Channels},
    {"Sampling Rate", &Rate, 4, " Hz"},
    {"Start Time", &StartTime, 3, " sec"},
    {"End Time", &EndTime, 3, " sec", 26},
};

const HeaderField kTextHeader[] = {
    {"Number of Analog Channels", &Channels},
    {"Sampling Frequency", &Rate, 4, " Hz"},
    {"StartTime", &StartTime, 3, " sec"},
    {"End Time", &EndTime, 3, " sec"},
};

const DataBranch kDataBranches[] = {DataBranch::Analog};

}  // namespace

const CAnalogDescriptor kBtsFormat{
    .m_core =
        {
            .m_strParamReportTag = "CBtsDoc",
            .m_pSelection = [](CTavix2App& app) -> SelectionSettings& { return app.m_btsSelection; },
            .m_dstHeader = kDstHeader,
            .m_textHeader = kTextHeader,
            .m_dataBranches = kDataBranches,
            .m_nChannelDigits = 3,
        },
    .m_bDecimalsOnly = true,
};
