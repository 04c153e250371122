/*
 * Checks that ChooseTemplate picks the document kind from the path's last extension only, ignoring
 * case. A dot in a directory name does not count, and a missing or unknown extension gives the C3d
 * kind.
 */
#include "shell/DocTemplates.h"

#include <gtest/gtest.h>

#include <string>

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
