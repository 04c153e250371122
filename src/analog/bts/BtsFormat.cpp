/*
 * Describes the BTS document: the header field tables for its two export styles, its selection
 * settings and its one analog data branch.
 */
#include "analog/bts/BtsFormat.h"

#include "shell/Tavix2App.h"

namespace {

// These getters widen header words and floats to double, the value type the header fields take.
double Channels(const CBts& bts) { return bts.GetStoredChannelCount(); }
double Rate(const CBts& bts) { return bts.GetRate(); }
double StartTime(const CBts& bts) { return bts.GetStartTime(); }
double EndTime(const CBts& bts) { return bts.GetEndTime(); }

// "End Time" stands one column short of the others, as every BTS export has it.
const HeaderField<CBts> kDstHeader[] = {
    {"Number of Analog Channels", &Channels},
    {"Sampling Rate", &Rate, 4, " Hz"},
    {"Start Time", &StartTime, 3, " sec"},
    {"End Time", &EndTime, 3, " sec", 26},
};

// Differs from kDstHeader only in two labels and in the End Time column width.
const HeaderField<CBts> kTextHeader[] = {
    {"Number of Analog Channels", &Channels},
    {"Sampling Frequency", &Rate, 4, " Hz"},
    {"StartTime", &StartTime, 3, " sec"},
    {"End Time", &EndTime, 3, " sec"},
};

const DataBranch kDataBranches[] = {DataBranch::Analog};

}  // namespace

const CAnalogDescriptor<CBts> kBtsFormat{
    .m_core =
        {
            .m_strParamReportTag = "CBtsDoc",
            .m_pSelection = [](CTavix2App& app) -> SelectionSettings& { return app.m_btsSelection; },
            .m_dataBranches = kDataBranches,
            .m_nChannelDigits = 3,
        },
    .m_header = {kDstHeader, kTextHeader},
    .m_bDecimalsOnly = true,
};
