/*
 * Compares test output with golden files, or rewrites them and records a failure when the
 * environment variable asks for it.
 */
#include "support/Golden.h"

#include "support/TempConfig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

bool GoldenUpdateRequested()
{
    const char* update = std::getenv("TAVIX2_UPDATE_GOLDEN");
    // Only the exact value "1" counts; "true" or "yes" do not.
    return update && std::string(update) == "1";
}

void ReportGoldenRewritten(const std::string& path)
{
    ADD_FAILURE() << "rewrote the golden file " << path
                  << " (TAVIX2_UPDATE_GOLDEN=1): review it, then run the tests again without the variable";
}

void ExpectGoldenBytes(const std::string& bytes, const std::string& path)
{
    if (GoldenUpdateRequested()) {
        WriteFileBytes(path, bytes);
        ReportGoldenRewritten(path);
        return;
    }
    // ASSERT returns from this function when the file is missing, so no absent file is read.
    ASSERT_TRUE(std::filesystem::exists(path)) << "missing golden file " << path;
    EXPECT_EQ(bytes, ReadFileBytes(path)) << "the bytes differ from the golden file " << path;
}

void ExpectGoldenExport(std::string text, const std::string& sourcePath, const std::string& path)
{
    static constexpr std::string_view kMark = "@SOURCE@";
    // An empty source path is skipped because find("") matches at every position and would loop
    // forever. Advancing past the inserted mark keeps the scan from revisiting replaced text.
    for (std::size_t at = 0; !sourcePath.empty() && (at = text.find(sourcePath, at)) != std::string::npos;
         at += kMark.size())
        text.replace(at, sourcePath.size(), kMark);
    ExpectGoldenBytes(text, path);
}
