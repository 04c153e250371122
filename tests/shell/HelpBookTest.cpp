#include "main/DocumentKinds.h"
#include "shell/DocumentKinds.h"

#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The help book of res/help: every page is in the book's file list, in its contents
// tree and linked from the contents page, and every document kind's page is one of them.
namespace {

namespace fs = std::filesystem;

const std::string kHelpDir = std::string(TAVIX2_SOURCE_DIR) + "/res/help/";

bool Holds(const std::string& file, const std::string& text)
{
    return ReadFileBytes(kHelpDir + file).find(text) != std::string::npos;
}

TEST(HelpBook, EveryPageIsListedAndEveryKindHasOne)
{
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(kHelpDir)) {
        const std::string page = entry.path().filename().string();
        if (entry.path().extension() != ".html")
            continue;
        ++pages;
        EXPECT_TRUE(Holds("tavix2.hhp", "\n" + page + "\n")) << page << " is not in the book's files";
        EXPECT_TRUE(Holds("tavix2.hhc", "value=\"" + page + "\"")) << page << " is not in the contents tree";
        if (page != "contents.html") {
            EXPECT_TRUE(Holds("contents.html", "href=\"" + page + "\"")) << page << " is not linked from the contents";
        }
    }
    EXPECT_GT(pages, 1) << "no pages in " << kHelpDir;
    for (const CDocumentKind& kind : DocumentKinds().All())
        EXPECT_TRUE(fs::exists(kHelpDir + kind.m_pszHelpPage)) << kind.m_pszFilterName << ": " << kind.m_pszHelpPage;
}

}  // namespace
