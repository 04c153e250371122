#include "GuiHelpers.h"
#include "GuiSession.h"

#include "main/DocumentKinds.h"
#include "shell/DocumentKinds.h"
#include "support/KindSamples.h"
#include "support/TempConfig.h"
#include "support/tny/TnyFormat.h"

#include <gtest/gtest.h>

// Every document kind in its window: a file of it opens from the command line, the tree
// shows its channels under Data/Analog, and its Export menu has the kind's commands.
// One case per row of the program's table, and one of the made-up kind in a table of
// its own.
namespace {

using namespace guitest;

const std::vector<std::string> kShowTree = {"expand ", "expand Data", "expand Data/Analog", "dump"};

void ExpectWindowOfKind(const CGuiRun& run, const CDocumentKind& kind, const std::string& path,
                        const std::vector<std::string>& labels)
{
    ASSERT_EQ(run.m_nStatus, 0);
    EXPECT_TRUE(run.Has("status: Opened File " + path));
    const std::vector<std::string> tree = run.LastTree();
    ASSERT_FALSE(tree.empty());
    EXPECT_EQ(tree[0], fs::path(path).filename().string() + " [3] +");
    const std::vector<std::string> data = ChildrenOf(tree, "  Data [1] +");
    ASSERT_FALSE(data.empty()) << testing::PrintToString(tree);
    EXPECT_EQ(data[0], "Analog [1] +");
    std::vector<std::string> channels;
    for (const std::string& label : labels)
        channels.push_back(label + " [1]");
    EXPECT_EQ(ChildrenOf(tree, "    Analog [1] +"), channels);
    const std::vector<std::string> enabled = run.With("enabled: ");
    ASSERT_FALSE(enabled.empty());
    EXPECT_EQ(enabled.back().find("kPellionInfo=1") != std::string::npos, kind.m_commands.m_bPellionInfo)
        << enabled.back();
    EXPECT_EQ(enabled.back().find("kDocVdoInfo=1") != std::string::npos, kind.m_commands.m_bVdoInfo)
        << enabled.back();
}

class GuiKinds : public testing::TestWithParam<std::size_t> {};

TEST_P(GuiKinds, FileShowsItsChannelsAndTheKindsCommands)
{
    const CDocumentKind& kind = DocumentKinds().All().at(GetParam());
    const CKindSample* sample = SampleOfKind(kind);
    ASSERT_NE(sample, nullptr) << kind.m_pszFilterName << " has no sample in tests/support/KindSamples.cpp";
    CGuiSession s;
    const std::string path = s.File(sample->m_pszName);
    WriteFileBytes(path, sample->m_pBytes());
    const CGuiRun run = s.Run(Script(kShowTree, {"quit"}), {path});
    ExpectWindowOfKind(run, kind, path, sample->m_analogLabels);
}

INSTANTIATE_TEST_SUITE_P(Table, GuiKinds, testing::Range<std::size_t>(0, DocumentKinds().All().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return ExtensionWithoutDot(DocumentKinds().All().at(info.param));
                         });

// The made-up kind opens, shows its tree and saves, in a program whose table has its row.
TEST(GuiKinds, MadeUpKindOfATableOfItsOwn)
{
    CGuiSession s;
    const std::string tny = s.File("trial.tny");
    WriteFileBytes(tny, TnyFileBytes(2, 5, 250));
    const CGuiRun run =
        s.Run(Script(kShowTree, {"menu kFileSave", "quit"}), {tny}, CGuiSession::DrivenTnyProgramPath());
    ExpectWindowOfKind(run, TnyKind(), tny, {"CH001", "CH002"});
    EXPECT_TRUE(FileHasLine(s.File("trial.dst"), "Sampling Rate              : 250.0 Hz"));
    EXPECT_TRUE(FileHasLine(s.File("trial.dst"), "401"));
}

}  // namespace
