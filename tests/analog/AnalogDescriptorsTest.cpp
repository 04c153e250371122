#include "analog/AnalogDoc.h"
#include "main/DocumentKinds.h"
#include "shell/DocumentKinds.h"
#include "support/KindSamples.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// Hands check the descriptor of every analog kind of the program's table, each opened
// from its sample.
void ForEachAnalogKind(const std::function<void(const CDocumentKind&, const CAnalogDescriptor&)>& check)
{
    CTempDir dir;
    CScriptedUi ui;
    CTavix2App app(ui);
    int analogKinds = 0;
    for (const CDocumentKind& kind : DocumentKinds().All()) {
        const CKindSample* sample = SampleOfKind(kind);
        ASSERT_NE(sample, nullptr) << kind.m_pszFilterName << " has no sample in tests/support/KindSamples.cpp";
        const std::string path = dir.File(sample->m_pszName);
        WriteFileBytes(path, sample->m_pBytes());
        const std::unique_ptr<CConvertibleDoc> doc = kind.m_pOpener(app, path);
        ASSERT_NE(doc, nullptr) << kind.m_pszFilterName;
        if (const auto* analog = dynamic_cast<const CAnalogDoc*>(doc.get())) {
            ++analogKinds;
            check(kind, analog->AnalogFormat());
        }
    }
    EXPECT_GT(analogKinds, 0);
}

// A flag of the core and the hook behind it must agree: a flag without its hook would
// offer an export that then writes nothing.
TEST(AnalogDescriptors, EveryFlagHasItsHook)
{
    ForEachAnalogKind([](const CDocumentKind& kind, const CAnalogDescriptor& format) {
        EXPECT_EQ(format.m_core.m_bEmgReport, format.m_pExpReport != nullptr) << kind.m_pszFilterName;
        EXPECT_EQ(format.m_core.m_bC3dExport, format.m_pExportC3d != nullptr) << kind.m_pszFilterName;
        EXPECT_FALSE(format.m_core.m_bVdoFlavour) << kind.m_pszFilterName << ": no analog document writes the VDO flavour";
    });
}

// The parameter-length report names the template's writer for every format but BTS.
TEST(AnalogDescriptors, ParameterLengthReportNamesTheTemplateExceptForBts)
{
    ForEachAnalogKind([](const CDocumentKind& kind, const CAnalogDescriptor& format) {
        const bool bts = std::strcmp(kind.m_pszFilterName, "BTS Files (*.emg)") == 0;
        EXPECT_EQ(format.m_core.m_strParamReportTag, bts ? "CBtsDoc" : "CAdcDoc") << kind.m_pszFilterName;
    });
}

}  // namespace
