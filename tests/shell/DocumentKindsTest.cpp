#include "main/DocumentKinds.h"
#include "shell/DocumentKinds.h"

#include <gtest/gtest.h>

#include <string>

TEST(DocumentKinds, ExtensionChoosesIgnoringCaseWithC3dFallback)
{
    struct Case {
        const char* path;
        const char* kind;  // the filter name of the kind chosen
    };
    const Case cases[] = {
        {"/d/walk.c3d", "C3d Files (*.c3d)"},   {"/d/WALK.C3D", "C3d Files (*.c3d)"},  {"/d/x.ANA", "MAC Files (*.ana)"},
        {"/d/x.ana", "MAC Files (*.ana)"},      {"/d/x.dat", "CODAS Files (*.dat)"},  {"/d/x.DAT", "CODAS Files (*.dat)"},
        {"/d/x.Wdq", "CODAS Files (*.wdq)"},    {"/d/x.vad", "VAD Files (*.vad)"},    {"/d/x.adc", "ADC Files (*.adc)"},
        {"/d/x.EMG", "BTS Files (*.emg)"},      {"/d/x", "C3d Files (*.c3d)"},        {"/d/x.txt", "C3d Files (*.c3d)"},
        {"/d.vad/x", "C3d Files (*.c3d)"},      {"/d/x.vad.txt", "C3d Files (*.c3d)"}, {"/d/x.tar.emg", "BTS Files (*.emg)"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(DocumentKinds().Choose(c.path).m_pszFilterName, c.kind) << c.path;
}

// A table of its own falls back on its marked row, or on its first when none is marked.
TEST(DocumentKinds, FallbackIsTheMarkedRowElseTheFirst)
{
    const CDocumentKinds marked{{.m_pszFilterName = "A", .m_pszExtension = ".a"},
                                {.m_pszFilterName = "B", .m_pszExtension = ".b", .m_bFallback = true}};
    EXPECT_STREQ(marked.Choose("/d/x.z").m_pszFilterName, "B");
    EXPECT_STREQ(marked.Choose("/d/x.A").m_pszFilterName, "A");
    const CDocumentKinds unmarked{{.m_pszFilterName = "A", .m_pszExtension = ".a"},
                                  {.m_pszFilterName = "B", .m_pszExtension = ".b"}};
    EXPECT_STREQ(unmarked.Choose("/d/x").m_pszFilterName, "A");
}

// Every kind is found by its own extension: no two rows share one.
TEST(DocumentKinds, EveryRowIsChosenByItsExtensionAndOpens)
{
    for (const CDocumentKind& kind : DocumentKinds().All()) {
        EXPECT_EQ(&DocumentKinds().Choose(std::string("/d/x") + kind.m_pszExtension), &kind) << kind.m_pszFilterName;
        EXPECT_NE(kind.m_pOpener, nullptr) << kind.m_pszFilterName;
    }
}
