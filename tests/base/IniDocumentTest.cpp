#include "base/IniDocument.h"

#include <gtest/gtest.h>

TEST(IniDocument, ReadsLikeThePrivateProfileFunctions)
{
    CIniDocument ini;
    ini.Parse("ignored=before any section\r\n"
              "[VdoLabels]\r\n"
              "  Label1 =  LHEE,LeftHeel  \r\n"
              "label1=second key of that name\r\n"
              "label2=\"  quoted  \"\r\n"
              "label3='single'\r\n"
              "label4=\"unbalanced\r\n"
              "label5=\"a\"b\"\n"
              "; comment=not a key\n"
              "no equals sign\n"
              "label6=\n"
              "[other]\n"
              "label1=other section\n"
              "[vdolabels]\n"
              "label7=second section of that name\n");
    struct Case {
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"label1", "LHEE,LeftHeel"},
        {"LABEL2", "  quoted  "},
        {"label3", "single"},
        {"label4", "\"unbalanced"},
        {"label5", "a\"b"},
        {"label6", ""},
        {"label7", "(default)"},
        {"; comment", "(default)"},
        {"no equals sign", "(default)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.GetString("vdolabels", c.key, "(default)"), c.value) << c.key;
    EXPECT_EQ(ini.GetString("OTHER", "label1"), "other section");
    EXPECT_EQ(ini.GetString("missing", "label1", "d"), "d");
    EXPECT_EQ(ini.GetString("", "ignored"), "before any section");
}

TEST(IniDocument, SetRawReplacesOrAppendsAndWritesBack)
{
    CIniDocument ini;
    ini.Parse("[A]\nx=1\ny=2\n[B]\nz=3\n");
    ini.SetRaw("a", "Y", "20");
    ini.SetRaw("B", "w", "4");
    ini.SetRaw("C", "v", "5");
    ini.SetRaw("", "Exe", "/p");
    EXPECT_EQ(ini.ToText(), "Exe=/p\n\n[A]\nx=1\ny=20\n\n[B]\nz=3\nw=4\n\n[C]\nv=5\n");
    CIniDocument again;
    again.Parse(ini.ToText());
    EXPECT_EQ(again.ToText(), ini.ToText());
    EXPECT_EQ(again.Keys("b"), (std::vector<std::string>{"z", "w"}));
}

TEST(IniDocument, MissingFileIsEmpty)
{
    CIniDocument ini;
    EXPECT_FALSE(ini.Load("/nonexistent/tavix2.ini"));
    EXPECT_EQ(ini.GetString("vdolabels", "label1", "d"), "d");
    EXPECT_EQ(ini.ToText(), "");
}

TEST(IniDocument, DirectoryInTheFilesPlaceReadsAsMissing)
{
    CIniDocument ini;
    EXPECT_FALSE(ini.Load("/"));
    EXPECT_EQ(ini.ToText(), "");
}
