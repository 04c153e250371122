#include "shell/DocTemplates.h"

#include <gtest/gtest.h>

#include <string>

TEST(DocTemplates, SevenTemplatesInRegistrationOrder)
{
    const auto& t = GetDocTemplates();
    const char* filters[] = {"C3d Files (*.c3d)",   "VAD Files (*.vad)",   "ADC Files (*.adc)", "MAC Files (*.ana)",
                             "CODAS Files (*.dat)", "CODAS Files (*.wdq)", "BTS Files (*.emg)"};
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].m_nResourceId, 129 + static_cast<int>(i));
        EXPECT_EQ(static_cast<std::size_t>(t[i].m_kind), i);
        EXPECT_STREQ(t[i].m_pszFilterName, filters[i]);
    }
}

TEST(DocTemplates, ExtensionChoosesIgnoringCaseWithC3dFallback)
{
    struct Case {
        const char* path;
        DocKind kind;
    };
    const Case cases[] = {
        {"/d/walk.c3d", DocKind::C3d},  {"/d/WALK.C3D", DocKind::C3d},     {"/d/x.ANA", DocKind::Mac},
        {"/d/x.ana", DocKind::Mac},     {"/d/x.dat", DocKind::CodasDat},   {"/d/x.DAT", DocKind::CodasDat},
        {"/d/x.Wdq", DocKind::CodasWdq}, {"/d/x.vad", DocKind::Vad},       {"/d/x.adc", DocKind::Adc},
        {"/d/x.EMG", DocKind::Bts},     {"/d/x", DocKind::C3d},            {"/d/x.txt", DocKind::C3d},
        {"/d.vad/x", DocKind::C3d},     {"/d/x.vad.txt", DocKind::C3d},    {"/d/x.tar.emg", DocKind::Bts},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseTemplate(c.path).m_kind, c.kind) << c.path;
}
