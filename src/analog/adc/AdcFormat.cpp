#include "analog/adc/AdcFormat.h"

#include "shell/Tavix2App.h"

#include <algorithm>

namespace {

const CAdc& Adc(const CDocumentCore& doc)
{
    return AnalogReaderOf<CAdc>(doc);
}

const HeaderField kDstHeader[] = {
    {"Number of Analog Channels", [](const CDocumentCore& d) -> double { return Adc(d).m_nChannels; }},
    {"First Frame", [](const CDocumentCore&) -> double { return 1; }},
    {"Last Frame", [](const CDocumentCore& d) -> double { return Adc(d).m_nFrames; }},
};

const DataBranch kDataBranches[] = {DataBranch::Analog};

AdcSettings SettingsOf(const CTavix2App& app)
{
    const std::size_t index = std::min<std::size_t>(app.m_nAdcRateIndex, app.m_fAdcRates.size() - 1);
    return {app.m_fAdcRates[index], app.m_fAdcGenScale};
}

}  // namespace

const CAnalogDescriptor kAdcFormat{
    .m_core =
        {
            .m_strParamReportTag = "CAdcDoc",
            .m_pSelection = [](CTavix2App& app) -> SelectionSettings& { return app.m_adcSelection; },
            .m_dstHeader = kDstHeader,
            .m_textHeader = kDstHeader,
            .m_dataBranches = kDataBranches,
            .m_nChannelDigits = 3,
        },
    .m_pBeforeRead = [](CAnalogReader& reader, const CTavix2App& app) {
        static_cast<CAdc&>(reader).m_settings = SettingsOf(app);
    },
    // The open file takes the new general scale and video rate; POINT:FRAMES stays.
    .m_pAfterDefaults =
        [](CAnalogReader& reader, const CTavix2App& app) {
            CAdc& adc = static_cast<CAdc&>(reader);
            const AdcSettings settings = SettingsOf(app);
            adc.SetGeneralScale(settings.m_fGenScale);
            adc.m_fVideoRate = settings.m_fVideoRate;
            adc.UpdateRates();
        },
};
