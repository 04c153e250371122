/*
 * Opens VAD fixture files as documents in an application with fresh settings, a scripted Ui and a
 * log, then checks their DST, text and C3D exports. The checks cover header lines that describe
 * the whole file rather than the chosen range, scaling, the time column, and Save As writing C3D
 * by filter. They also cover overwrite questions in a batch, refusal of the parameter file as an
 * output, and recovery after a failed C3D write. Each test opens its fixture with Open and reads
 * an export's bytes through Export, which also compares the returned size with the file.
 */
#include "analog/vad/VadFormat.h"
#include "shell/BatchRun.h"
#include "shell/Tavix2App.h"
#include "support/ExportFiles.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"
#include "support/VadFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace {

// An application with the settings of a fresh store, a scripted Ui and a log file, and
// VAD documents opened on fixture files.
class VadDoc : public ::testing::Test {
protected:
    // Members are built in declaration order, so m_ui exists before m_app takes it, and m_dir is
    // ready before this body uses it.
    VadDoc() : m_app(m_ui)
    {
        m_app.LoadSettings();
        m_app.m_strDstHeader = "#!DST-2.0 Data file created by Tavix2 2.560\n";
        // Logging is switched on, into a file inside the temporary directory.
        m_app.m_bLog = 1;
        m_app.m_strLogFile = m_dir.File("Tavix2.log");
    }

    std::unique_ptr<CVadDoc> Open(const CVadFixture& fixture, const std::string& car = "")
    {
        if (!car.empty())
            WriteFileBytes(m_dir.File("trial.car"), car);
        const std::vector<uint8_t> bytes = fixture.Build();
        WriteFileBytes(m_dir.File("trial01.vad"), std::string(bytes.begin(), bytes.end()));
        auto doc = std::make_unique<CVadDoc>(m_app);
        // Returns null when the document refuses to open, which the tests assert against.
        if (!doc->OnOpenDocument(m_dir.File("trial01.vad")))
            return nullptr;
        return doc;
    }

    std::string Export(CVadDoc& doc, const std::string& name)
    {
        const std::string path = m_dir.File(name);
        // Names ending in .txt go to the text export, and every other name goes to DST.
        const uint64_t size = name.ends_with(".txt") ? doc.ExportText(path) : doc.ExportDst(path);
        const std::string bytes = ReadFileBytes(path);
        // A returned size that differs from the file's gives "size X of Y" instead of the bytes,
        // so the following checks fail and show both numbers.
        return size == bytes.size() ? bytes : "size " + std::to_string(size) + " of " + std::to_string(bytes.size());
    }

    CTempConfig m_config;
    CScriptedUi m_ui;
    CTavix2App m_app;
    CTempDir m_dir;
};

CVadFixture Samples(std::vector<int16_t> values)
{
    CVadFixture f;
    f.channels = 1;
    f.frames = static_cast<uint32_t>(values.size());
    // The lambda holds its own copy of values and ignores the channel index.
    f.sample = [values](int, uint32_t frame) { return values[frame]; };
    return f;
}

TEST_F(VadDoc, WritesTheHeaderBlocksOfTheFileNotOfTheRange)
{
    CVadFixture f;
    f.channels = 2;
    f.frames = 300;
    f.videoRate = 60;
    f.videoSync = -3;
    f.analogRate = 1200;
    auto doc = Open(f);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_nFirstFrame, 1u);
    EXPECT_EQ(doc->m_nLastFrame, 300u);
    // The range 100 to 200 is chosen, yet First Frame and Last Frame still show 1 and 300.
    ASSERT_TRUE(doc->SetFrames(100, 200));
    const std::string dst = Export(*doc, "out.dst");
    EXPECT_NE(dst.find("$HeaderInformation\r\n"
                       "Video Frame Rate           : 60\r\n"
                       "Video Sync                 : -3\r\n"
                       "Number of Analog Channels  : 2\r\n"
                       "First Frame                : 1\r\n"
                       "Last Frame                 : 300\r\n"
                       "Analog Rate                : 1200.000\r\n$"),
              std::string::npos)
        << dst;
    EXPECT_NE(dst.find("!CH001-1\r\n"), std::string::npos);
    // With delimiter setting 0 the text header uses commas, as the expected lines show.
    m_app.m_textExport.m_nDelimiter = 0;
    const std::string text = Export(*doc, "out.txt");
    // rfind from position 0 checks that the text starts with these lines.
    EXPECT_EQ(text.rfind("OriginalFile," + doc->SourcePath() + "\r\n"
                         "Number of Analog Channels,2\r\n"
                         "First Frame,1\r\n"
                         "Last Frame,300\r\n"
                         "Video Frame Rate,60\r\n"
                         "Video Sync,-3\r\n",
                         0),
              0u)
        << text;
}

TEST_F(VadDoc, ScalesWithTheParameterFileDefaults)
{
    auto doc = Open(Samples({2048, 4095, 0}));
    ASSERT_NE(doc, nullptr);
    m_app.m_dstExport.m_bAnalogScaled = 1;
    m_app.m_dstExport.m_nPrecision = 2;
    const std::string dst = Export(*doc, "out.dst");
    // With the defaults, 2048 maps to 0, 4095 to +10 and 0 to −10, printed with two decimals.
    EXPECT_NE(dst.find("!CH001-1\r\n0.00\r\n10.00\r\n-10.00\r\n"), std::string::npos) << dst;
}

TEST_F(VadDoc, TimeColumnStepsByTheAnalogRate)
{
    struct {
        uint32_t first;
        bool startAtZero;
        const char* row;
    } const cases[] = {{1, false, " 0.001"}, {1, true, " 0.000"}, {50, false, " 0.050"}};
    for (const auto& c : cases) {
        auto doc = Open(Samples(std::vector<int16_t>(100, 7)));
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(doc->SetFrames(c.first, 100));
        m_app.m_textExport.m_bSamplesByFrame = 0;
        m_app.m_textExport.m_bStartAtZero = c.startAtZero ? 1 : 0;
        m_app.m_textExport.m_bAnalogColNames = 1;
        // The row text is part of the file name, so each case writes its own file.
        const std::vector<std::string> lines = Lines(Export(*doc, "out" + std::to_string(c.first) + c.row + ".txt"));
        const auto head =
            std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Time", 0) == 0; });
        ASSERT_NE(head, lines.end());
        EXPECT_EQ((head + 1)->substr(0, 6), c.row) << c.first << c.startAtZero;
    }
}

TEST_F(VadDoc, SaveAsThirdFilterWritesC3dWhateverTheName)
{
    CVadFixture f;
    f.frames = 40;
    auto doc = Open(f);
    ASSERT_NE(doc, nullptr);
    // C3D is the third filter, which SaveAs with index 3 selects.
    EXPECT_EQ(SaveAsDialogFilter(doc->Format().m_saveAsFilters),
              "DST Files (*.dst)|*.dst;*.DST|Text Files (*.txt)|*.txt;*.TXT|C3d Files (*.c3d)|*.c3d;*.C3D");
    // A name without an extension gets .c3d, and the file starts with bytes 2 and 0x50, as
    // DecodeC3d expects.
    EXPECT_GT(doc->SaveAs(m_dir.File("trial"), 3), 0u);
    EXPECT_EQ(ReadFileBytes(m_dir.File("trial.c3d")).substr(0, 2), std::string("\x02\x50", 2));
    // Filter 3 writes C3D even to a .dat name, byte for byte the same as the .c3d file.
    EXPECT_GT(doc->SaveAs(m_dir.File("trial.dat"), 3), 0u);
    EXPECT_EQ(ReadFileBytes(m_dir.File("trial.dat")), ReadFileBytes(m_dir.File("trial.c3d")));
    EXPECT_EQ(m_ui.statusText, "Saved file " + m_dir.File("trial.dat") + " (" +
                                   std::to_string(ReadFileBytes(m_dir.File("trial.dat")).size()) + " bytes)");
    m_app.m_nExportTo = 0;
    EXPECT_EQ(doc->SavePath(), m_dir.File("trial01.dst"));  // Save never writes C3D
}

TEST_F(VadDoc, C3dOutputAsksBeforeOverwritingAfterYesToAll)
{
    CVadFixture f;
    f.frames = 40;
    auto doc = Open(f);
    ASSERT_NE(doc, nullptr);
    WriteFileBytes(m_dir.File("out.c3d"), "old");
    m_app.m_bBatchRunning = 1;  // the batch dialog has answered Yes To All
    // Unlike DST, C3D still asks; without a Yes answer nothing is written and the export returns
    // 0.
    EXPECT_EQ(doc->ExportC3d(m_dir.File("out.c3d")), 0u);
    EXPECT_EQ(m_ui.calls.back(),
              "yesno: The File " + m_dir.File("out.c3d") + " already exists.\nDo you want to overwrite it?");
    EXPECT_EQ(ReadFileBytes(m_dir.File("out.c3d")), "old");
    WriteFileBytes(m_dir.File("out.dst"), "old");
    EXPECT_GT(doc->ExportDst(m_dir.File("out.dst")), 0u);  // DST and text do not ask in a batch run
    EXPECT_EQ(m_ui.calls.size(), 1u);
}

TEST_F(VadDoc, ItsParameterFileIsNeverAnOutput)
{
    const std::string car = "[Analog]\nScale=2\n";
    CVadFixture f;
    f.frames = 40;  // two video frames, so the C3D export gets as far as its output
    auto doc = Open(f, car);
    ASSERT_NE(doc, nullptr);
    // A relative link in the same directory that resolves to trial.car.
    std::filesystem::create_symlink("trial.car", m_dir.File("link.car"));
    using Exporter = std::function<uint64_t(CVadDoc&, const std::string&)>;
    const Exporter exporters[] = {
        [](CVadDoc& d, const std::string& out) { return d.ExportDst(out); },
        [](CVadDoc& d, const std::string& out) { return d.ExportText(out); },
        [](CVadDoc& d, const std::string& out) { return d.ExportC3d(out); },
    };
    for (const Exporter& exporter : exporters) {
        for (const char* name : {"trial.car", "link.car"}) {
            // Cleared for each attempt, so each attempt is checked for exactly one error box.
            m_ui.calls.clear();
            const std::string output = m_dir.File(name);
            EXPECT_EQ(exporter(*doc, output), 0u) << name;
            EXPECT_EQ(m_ui.calls, std::vector<std::string>{"message: ERROR in " + output +
                                                           " : The output file is the data file itself"})
                << name;
            EXPECT_EQ(ReadFileBytes(m_dir.File("trial.car")), car);
        }
    }
    // The refusals must leave the link itself in place rather than replace it.
    EXPECT_TRUE(std::filesystem::is_symlink(m_dir.File("link.car")));
}

TEST_F(VadDoc, FailedC3dWriteLeavesNoFileAndTheNextDstExportWorks)
{
    CVadFixture f;
    f.channels = 8;
    f.frames = 10005;
    auto doc = Open(f);
    ASSERT_NE(doc, nullptr);
    rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 64 * 1024;
    // 64 KiB caps the file size far below the size of the 8-channel, 10005-sample export.
    setrlimit(RLIMIT_FSIZE, &small);
    const uint64_t failed = doc->ExportC3d(m_dir.File("out.c3d"));
    // Restored at once, so the DST export and later tests write freely.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(failed, 0u);
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("out.c3d")));
    EXPECT_EQ(m_ui.calls.back(), "message: ERROR in " + m_dir.File("out.c3d") + " : The disk is full");
    // A DST export of over 1000 bytes shows the document still works after the failed C3D write.
    EXPECT_GT(Export(*doc, "out.dst").size(), 1000u);
}

}  // namespace
