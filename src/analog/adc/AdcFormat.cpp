/*
 * Describes the ADC document: its export header fields, selection settings, one analog data
 * branch, and hooks that copy the application's ADC rate and scale into the reader before a read
 * and into an open file after Defaults.
 */
#include "analog/adc/AdcFormat.h"

#include "shell/Tavix2App.h"

#include <algorithm>

namespace {

const HeaderField<CAdc> kDstHeader[] = {
    {"Number of Analog Channels", [](const CAdc& adc) -> double { return adc.m_nChannels; }},
    {"First Frame", [](const CAdc&) -> double { return 1; }},
    {"Last Frame", [](const CAdc& adc) -> double { return adc.m_nFrames; }},
};

const DataBranch kDataBranches[] = {DataBranch::Analog};

AdcSettings SettingsOf(const CTavix2App& app)
{
    // An out-of-range index is clamped to the last rate, so index 7 with 4 rates picks index 3.
    const std::size_t index = std::min<std::size_t>(app.m_nAdcRateIndex, app.m_fAdcRates.size() - 1);
    return {app.m_fAdcRates[index], app.m_fAdcGenScale};
}

}  // namespace

const CAnalogDescriptor<CAdc> kAdcFormat{
    .m_core =
        {
            .m_strParamReportTag = "CAdcDoc",
            .m_pSelection = [](CTavix2App& app) -> SelectionSettings& { return app.m_adcSelection; },
            .m_dataBranches = kDataBranches,
            .m_nChannelDigits = 3,
        },
    .m_header = {kDstHeader, kDstHeader},
    .m_pBeforeRead = [](CAdc& adc, const CTavix2App& app) { adc.m_settings = SettingsOf(app); },
    // The open file takes the new general scale and video rate; POINT:FRAMES stays.
    .m_pAfterDefaults =
        [](CAdc& adc, const CTavix2App& app) {
            const AdcSettings settings = SettingsOf(app);
            adc.SetGeneralScale(settings.m_fGenScale);
            // Set before UpdateRates, which writes this rate and the analog rate derived from it.
            adc.m_fVideoRate = settings.m_fVideoRate;
            adc.UpdateRates();
        },
};
