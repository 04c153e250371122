#include "analog/adc/AdcFormat.h"
#include "analog/bts/BtsFormat.h"
#include "analog/codas/CodFormat.h"
#include "analog/mac/MacFormat.h"
#include "analog/vad/VadFormat.h"

#include <gtest/gtest.h>

// A flag of the core and the hook behind it must agree: a flag without its hook would
// offer an export that then writes nothing.
TEST(AnalogDescriptors, EveryFlagHasItsHook)
{
    const struct {
        const char* name;
        const CAnalogDescriptor& format;
    } formats[] = {{"ADC", kAdcFormat},        {"BTS", kBtsFormat}, {"CODAS dat", kCodDatFormat},
                   {"CODAS wdq", kCodWdqFormat}, {"MAC", kMacFormat}, {"VAD", kVadFormat}};
    for (const auto& f : formats) {
        EXPECT_EQ(f.format.m_core.m_bEmgReport, f.format.m_pExpReport != nullptr) << f.name;
        EXPECT_EQ(f.format.m_core.m_bC3dExport, f.format.m_pExportC3d != nullptr) << f.name;
        EXPECT_FALSE(f.format.m_core.m_bVdoFlavour) << f.name << ": no analog document writes the VDO flavour";
    }
}

// The parameter-length report names the template's writer for every format but BTS.
TEST(AnalogDescriptors, ParameterLengthReportNamesTheTemplateExceptForBts)
{
    const struct {
        const char* name;
        const CAnalogDescriptor& format;
        const char* tag;
    } formats[] = {{"ADC", kAdcFormat, "CAdcDoc"},         {"BTS", kBtsFormat, "CBtsDoc"},
                   {"CODAS dat", kCodDatFormat, "CAdcDoc"}, {"CODAS wdq", kCodWdqFormat, "CAdcDoc"},
                   {"MAC", kMacFormat, "CAdcDoc"},          {"VAD", kVadFormat, "CAdcDoc"}};
    for (const auto& f : formats)
        EXPECT_EQ(f.format.m_core.m_strParamReportTag, f.tag) << f.name;
}
