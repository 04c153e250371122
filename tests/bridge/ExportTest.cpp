/*
 * Checks Export over the bus against a stub tavix2. Names must reach the stub unchanged as
 * separate arguments, each Export must start a new run, and relative or empty names must be
 * refused before anything starts. Start failures must come back as bus errors, and overlong names
 * must be refused when set. The stub is staged again before each counted run, so
 * WaitForStubRecords sees only that run. The last test calls StoredNameProblem directly, since a
 * NUL cannot be sent over the bus.
 */
#include "BridgeHarness.h"
#include "bridge/NameRules.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

namespace {

struct CNameCase {
    const char* m_pszWhat;
    std::string m_strData;
    std::string m_strExport;
};

// Names a shell or a comma split would change; each must reach tavix2 as one argument.
std::vector<CNameCase> NameCases(const std::string& dir)
{
    // The command-substitution and semicolon names would create dir/x if a shell ran them; the
    // option-like names are absolute paths whose last part looks like an option.
    return {
        {"blank", dir + "/walk 1.c3d", dir + "/out file.dst"},
        {"comma", dir + "/walk,1.c3d", dir + "/a,b.dst"},
        {"quotes", dir + "/say \"hi\".c3d", dir + "/it's.dst"},
        {"command substitution", dir + "/$(touch " + dir + "/x).c3d", dir + "/`touch " + dir + "/x`.dst"},
        {"semicolon", dir + "/a;touch " + dir + "/x.c3d", dir + "/b; rm -rf " + dir + ".dst"},
        {"backslash", dir + "/back\\slash.c3d", dir + "/end\\.dst"},
        {"newline", dir + "/two\nlines.c3d", dir + "/out\n.dst"},
        {"e acute", dir + "/caf\xc3\xa9.c3d", dir + "/\xc3\xa9t\xc3\xa9.dst"},
        {"option-like", "/d/--help", "/d/--version"},
    };
}

}  // namespace

TEST(BridgeExport, NamesReachTavix2VerbatimAsTheirOwnArguments)
{
    CTempDir dir;
    CClient client;
    const std::string path = client.CreateInstance();
    for (const CNameCase& c : NameCases(dir.Path())) {
        SCOPED_TRACE(c.m_pszWhat);
        // Staging again clears the previous case's record, so exactly one record is expected.
        SetStageTavix2(CStageTavix2::Stub);
        client.Set(path, "szDataFile", c.m_strData);
        client.Set(path, "szExportFile", c.m_strExport);
        EXPECT_EQ(client.Get(path, "szDataFile"), c.m_strData);
        // A failed Export makes the ASSERT end the test before it waits for a record.
        ASSERT_EQ(ErrorOf([&] { client.Export(path); }).m_strName, "");
        const auto records = WaitForStubRecords(1);
        ASSERT_EQ(records.size(), 1u);
        // The stub records the arguments after the program name: the option and then each name as
        // one whole argument.
        EXPECT_EQ(records[0], (std::vector<std::string>{"--convert", c.m_strData, c.m_strExport}));
    }
    // x exists only if a shell ran one of the substitution or semicolon names.
    EXPECT_FALSE(std::filesystem::exists(dir.File("x"))) << "no shell ran a name";
    client.Release(path);
}

TEST(BridgeExport, EachExportStartsTavix2AgainWithTheSameNames)
{
    SetStageTavix2(CStageTavix2::Stub);
    CClient client;
    const std::string path = client.CreateInstanceFor("/data/a.c3d", "/data/b.dst");
    client.Export(path);
    client.Export(path);
    const auto records = WaitForStubRecords(2);
    ASSERT_EQ(records.size(), 2u);
    // Two Exports on one instance give two identical argument lists.
    EXPECT_EQ(records[0], records[1]);
    EXPECT_EQ(client.Get(path, "szExportFile"), "/data/b.dst") << "the properties keep their values";
}

TEST(BridgeExport, RelativeOrEmptyNamesAreRefusedBeforeAnythingStarts)
{
    SetStageTavix2(CStageTavix2::Stub);
    CClient client;
    const std::string path = client.CreateInstance();
    // m_strNamed is the property the error message must name; when both names are empty it is
    // szDataFile, so the data name is checked first.
    struct {
        std::string m_strData, m_strExport, m_strNamed;
    } cases[] = {
        {"walk.c3d", "/tmp/walk.dst", "szDataFile"},
        {"", "/tmp/walk.dst", "szDataFile"},
        {"/tmp/walk.c3d", "walk.dst", "szExportFile"},
        {"/tmp/walk.c3d", "", "szExportFile"},
        {"", "", "szDataFile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_strData + " | " + c.m_strExport);
        client.Set(path, "szDataFile", c.m_strData);
        client.Set(path, "szExportFile", c.m_strExport);
        const CCallError error = ErrorOf([&] { client.Export(path); });
        EXPECT_EQ(error.m_strName, "org.freedesktop.DBus.Error.InvalidArgs");
        EXPECT_NE(error.m_strMessage.find(c.m_strNamed), std::string::npos) << error.m_strMessage;
    }
    client.Set(path, "szDataFile", "/tmp/walk.c3d");
    client.Set(path, "szExportFile", "/tmp/walk.dst");
    client.Export(path);
    // The refused calls started nothing, so only this call's record exists.
    EXPECT_EQ(WaitForStubRecords(1).size(), 1u) << "only the valid call started tavix2";
}

TEST(BridgeExport, AStartFailureIsReportedToTheClient)
{
    CClient client;
    const std::string path = client.CreateInstanceFor("/tmp/walk.c3d", "/tmp/walk.dst");
    // The error message names tavix2 by the resolved stage path.
    const std::string program = std::filesystem::canonical(StageDir()).string() + "/tavix2";
    const struct {
        CStageTavix2 m_kind;
        std::string m_strReason;
    } cases[] = {
        {CStageTavix2::Missing, "No such file or directory"},
        {CStageTavix2::NotExecutable, "Permission denied"},
    };
    for (const auto& c : cases) {
        SetStageTavix2(c.m_kind);
        const CCallError error = ErrorOf([&] { client.Export(path); });
        EXPECT_EQ(error.m_strName, "com.ksv.TavixMsg.Error.StartFailed");
        // The reason is the system's text for ENOENT or EACCES.
        EXPECT_EQ(error.m_strMessage, "Could not start " + program + ": " + c.m_strReason);
    }
    // Neither failed start left a record, since each staging cleared the old ones.
    EXPECT_TRUE(StubRecords().empty());
}

TEST(BridgeExport, ANameTooLongForTheKernelIsRefusedAndNotStored)
{
    CClient client;
    const std::string path = client.CreateInstanceFor("/kept.c3d", "/kept.dst");
    // A slash and PATH_MAX - 2 letters make PATH_MAX - 1 bytes, the longest name stored; with
    // PATH_MAX 4096 on Linux, 4095 bytes are kept and 4096 are refused.
    const std::string longest = "/" + std::string(PATH_MAX - 2, 'a');
    const struct {
        const char* m_pszWhat;
        std::string m_strName;
        bool m_bStored;
    } cases[] = {
        {"PATH_MAX - 1 bytes", longest, true},
        {"PATH_MAX bytes", longest + "a", false},
        {"8 MiB", "/" + std::string(8 << 20, 'b'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszWhat);
        for (const char* property : {"szDataFile", "szExportFile"}) {
            // The value before the Set, which a refused Set must leave unchanged.
            const std::string before = client.Get(path, property);
            const CCallError error = ErrorOf([&] { client.Set(path, property, c.m_strName); });
            EXPECT_EQ(error.m_strName, c.m_bStored ? "" : "org.freedesktop.DBus.Error.InvalidArgs");
            if (!c.m_bStored) {
                // The message must begin with the property name followed by " is too long: ".
                EXPECT_EQ(error.m_strMessage.rfind(std::string(property) + " is too long: ", 0), 0u) << error.m_strMessage;
            }
            EXPECT_EQ(client.Get(path, property), c.m_bStored ? c.m_strName : before);
        }
    }
    client.Release(path);
}

// The bus carries no NUL inside a string, so this rule is seen only here.
TEST(BridgeExport, StoredNamesAreBoundedAndHoldNoNul)
{
    // Empty and relative names pass this check, which tests only length and NUL; Export refuses
    // them later, as an earlier test shows. With PATH_MAX 4096, the length message reads "4096
    // bytes, at most 4095".
    const struct {
        std::string m_strName;
        std::string m_strProblem;
    } cases[] = {
        {"/data/walk.c3d", ""},
        {"", ""},
        {"relative.c3d", ""},
        {std::string(PATH_MAX - 1, 'x'), ""},
        {std::string(PATH_MAX, 'x'), "szDataFile is too long: " + std::to_string(PATH_MAX) + " bytes, at most " +
                                         std::to_string(PATH_MAX - 1)},
        {std::string("/a\0b", 4), "szDataFile holds a NUL character"},
    };
    // An empty result means the name may be stored.
    for (const auto& c : cases)
        EXPECT_EQ(StoredNameProblem("szDataFile", c.m_strName), c.m_strProblem) << c.m_strName.size() << " bytes";
}
