#include "support/Golden.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// Sets or clears TAVIX2_UPDATE_GOLDEN for one test and restores it afterwards.
class CUpdateGoldenScope {
public:
    explicit CUpdateGoldenScope(const char* value)
    {
        if (const char* old = std::getenv(kName))
            m_old = old;
        if (value)
            ::setenv(kName, value, 1);
        else
            ::unsetenv(kName);
    }
    ~CUpdateGoldenScope()
    {
        if (m_old)
            ::setenv(kName, m_old->c_str(), 1);
        else
            ::unsetenv(kName);
    }

private:
    static constexpr const char* kName = "TAVIX2_UPDATE_GOLDEN";
    std::optional<std::string> m_old;
};

// Regenerating rewrites the golden file and fails, so a run with the variable set
// cannot pass; without it a difference fails and equal bytes pass.
TEST(GoldenFile, RegeneratingRewritesAndFailsComparingFailsOnlyOnADifference)
{
    CTempDir dir;
    const std::string golden = dir.File("export.dst");
    WriteFileBytes(golden, "old\r\n");
    {
        const CUpdateGoldenScope update("1");
        EXPECT_NONFATAL_FAILURE(ExpectGoldenBytes("new\r\n", golden), "rewrote the golden file");
        EXPECT_NONFATAL_FAILURE(ReportGoldenRewritten(golden), "TAVIX2_UPDATE_GOLDEN=1");
    }
    EXPECT_EQ(ReadFileBytes(golden), "new\r\n");

    const CUpdateGoldenScope compare(nullptr);
    EXPECT_NONFATAL_FAILURE(ExpectGoldenBytes("old\r\n", golden), "differ from the golden file");
    ExpectGoldenBytes("new\r\n", golden);
    EXPECT_FATAL_FAILURE(ExpectGoldenBytes("x", "/nonexistent/golden.dst"), "missing golden file");
    EXPECT_EQ(ReadFileBytes(golden), "new\r\n");
}

}  // namespace
