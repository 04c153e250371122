/*
 * Checks the format descriptor that each analog document kind reports. It opens every kind in the
 * program's table on a sample file written to a temporary directory, and checks only the documents
 * that turn out to be CAnalogDoc. A kind with no sample, or whose opener returns null, stops the
 * walk with a failure.
 */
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

// Hands check the format of every analog kind of the program's table, each opened from
// its sample.
void ForEachAnalogKind(const std::function<void(const CDocumentKind&, const CFormatDescriptor&)>& check)
{
    CTempDir dir;
    CScriptedUi ui;
    CTavix2App app(ui);
    int analogKinds = 0;
    for (const CDocumentKind& kind : DocumentKinds().All()) {
        const CKindSample* sample = SampleOfKind(kind);
        // An ASSERT here returns from ForEachAnalogKind only, so the kinds after a failing one go
        // unchecked.
        ASSERT_NE(sample, nullptr) << kind.m_pszFilterName << " has no sample in tests/support/KindSamples.cpp";
        const std::string path = dir.File(sample->m_pszName);
        WriteFileBytes(path, sample->m_pBytes());
        const std::unique_ptr<CConvertibleDoc> doc = kind.m_pOpener(app, path);
        ASSERT_NE(doc, nullptr) << kind.m_pszFilterName;
        if (const auto* analog = dynamic_cast<const CAnalogDoc*>(doc.get())) {
            ++analogKinds;
            check(kind, analog->Format());
        }
    }
    // Guards against a table with no analog kinds, where the check would pass without ever
    // running.
    EXPECT_GT(analogKinds, 0);
}

// The parameter-length report names the template's writer for every format but BTS.
TEST(AnalogDescriptors, ParameterLengthReportNamesTheTemplateExceptForBts)
{
    ForEachAnalogKind([](const CDocumentKind& kind, const CFormatDescriptor& format) {
        const bool bts = std::strcmp(kind.m_pszFilterName, "BTS Files (*.emg)") == 0;
        EXPECT_EQ(format.m_strParamReportTag, bts ? "CBtsDoc" : "CAdcDoc") << kind.m_pszFilterName;
    });
}

}  // namespace
