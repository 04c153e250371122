#include "analog/AnalogDoc.h"
#include "main/DocumentKinds.h"
#include "shell/DocumentKinds.h"
#include "support/KindSamples.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"

#include <gtest/gtest.h>

// A flag of the core and the hook behind it must agree: a flag without its hook would
// offer an export that then writes nothing. Every analog kind of the program's table,
// opened from its sample.
TEST(AnalogDescriptors, EveryFlagHasItsHook)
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
        const auto* analog = dynamic_cast<const CAnalogDoc*>(doc.get());
        if (!analog)
            continue;
        ++analogKinds;
        const CAnalogDescriptor& format = analog->AnalogFormat();
        EXPECT_EQ(format.m_core.m_bEmgReport, format.m_pExpReport != nullptr) << kind.m_pszFilterName;
        EXPECT_EQ(format.m_core.m_bC3dExport, format.m_pExportC3d != nullptr) << kind.m_pszFilterName;
        EXPECT_FALSE(format.m_core.m_bVdoFlavour) << kind.m_pszFilterName << ": no analog document writes the VDO flavour";
    }
    EXPECT_GT(analogKinds, 0);
}
