#include "analog/adc/AdcFormat.h"
#include "analog/bts/BtsFormat.h"
#include "analog/codas/CodFormat.h"
#include "analog/mac/MacFormat.h"
#include "analog/vad/VadFormat.h"

#include <gtest/gtest.h>

// The parameter-length report names the template's writer for every format but BTS.
TEST(AnalogDescriptors, ParameterLengthReportNamesTheTemplateExceptForBts)
{
    const struct {
        const char* name;
        const CFormatDescriptor& format;
        const char* tag;
    } formats[] = {{"ADC", kAdcFormat.m_core, "CAdcDoc"},         {"BTS", kBtsFormat.m_core, "CBtsDoc"},
                   {"CODAS dat", kCodDatFormat.m_core, "CAdcDoc"}, {"CODAS wdq", kCodWdqFormat.m_core, "CAdcDoc"},
                   {"MAC", kMacFormat.m_core, "CAdcDoc"},          {"VAD", kVadFormat.m_core, "CAdcDoc"}};
    for (const auto& f : formats)
        EXPECT_EQ(f.format.m_strParamReportTag, f.tag) << f.name;
}
