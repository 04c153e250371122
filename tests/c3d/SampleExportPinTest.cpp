// Every C3D sample exported to DST and text under a few settings grids, each output
// pinned by its size and a 64-bit FNV-1a hash of its bytes (the source path written as
// @SOURCE@). The pins in golden/sample_exports.pin were made by this test with
// TAVIX2_UPDATE_GOLDEN=1; a changed pin means a changed output, so rewrite them only for
// a change of output that was meant.
#include "c3d/C3dDocHarness.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// One export setup: text picks the text writer over DST, and apply changes the harness app's
// export settings before the document is constructed from that app.
struct ExportGrid {
    const char* name;
    bool text;
    bool narrow;  // export the middle third of the frames only
    std::function<void(CTavix2App&)> apply;
};

// Each grid name is joined to the sample's file name to make the pin key, so renaming a grid or
// adding one leaves its key without a pin and the test fails with "no pin for".
const ExportGrid kGrids[] = {
    {"dst-default", false, false, [](CTavix2App&) {}},
    {"dst-scaled-resid-mask", false, false,
     [](CTavix2App& app) {
         DstExportSettings& d = app.m_dstExport;
         d.m_bAnalogScaled = 1;
         d.m_bVideoScaled = 1;
         d.m_bShowResid = 1;
         d.m_bShowMask = 1;
         d.m_nPrecision = 5;
     }},
    {"dst-resid-narrow", false, true,
     [](CTavix2App& app) {
         app.m_dstExport.m_bShowResid = 1;
         app.m_dstExport.m_nPrecision = 2;
     }},
    {"txt-default", true, false, [](CTavix2App&) {}},
    {"txt-scaled-resid-mask", true, false,
     [](CTavix2App& app) {
         TextExportSettings& t = app.m_textExport;
         t.m_bAnalogScaled = 1;
         t.m_bVideoScaled = 1;
         t.m_bShowResid = 1;
         t.m_bShowMask = 1;
         t.m_nPrecision = 4;
     }},
    {"txt-comma-stats-time-narrow", true, true,
     [](CTavix2App& app) {
         TextExportSettings& t = app.m_textExport;
         t.m_nDelimiter = 0;
         t.m_bMeanStdDev = 1;
         t.m_bSamplesByFrame = 0;
         t.m_bStartAtZero = 1;
         t.m_bDelimitColNames = 0;
         t.m_bDoubleLimitTrajectory = 0;
         t.m_nColumnWidth = 9;
         t.m_bShowResid = 1;
         t.m_bAnalogColNames = 0;
     }},
};

// XORs each byte, taken as unsigned char so high bytes are not sign-extended, into the hash and
// then multiplies by the FNV prime; xor before multiply is the FNV-1a order.
uint64_t Fnv1a(const std::string& bytes)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// Every occurrence of the source path is replaced before the size is taken and the hash made, so a
// pin does not depend on where the samples lie on disk.
std::string Pin(std::string bytes, const std::string& sourcePath)
{
    for (std::size_t at; (at = bytes.find(sourcePath)) != std::string::npos;)
        bytes.replace(at, sourcePath.size(), "@SOURCE@");
    char line[64];
    // Gives "<decimal size> <16 hex digits>"; at most 20 digits, a space and 16 digits, well
    // inside 64 bytes.
    std::snprintf(line, sizeof line, "%zu %016llx", bytes.size(), static_cast<unsigned long long>(Fnv1a(bytes)));
    return line;
}

// Returns a pin, or a short text that can never equal a pin, so a file that fails to open or a
// wrong size shows up as a pin mismatch for its key.
std::string ExportPin(const std::string& file, const ExportGrid& grid)
{
    CC3dDocHarness h;
    grid.apply(h.m_app);
    CC3dDoc doc(h.m_app);
    if (!doc.OnOpenDocument(file))
        return "did not open";
    // The middle third from the first frame: for frames 1 to 300, frames is 300 and the range
    // becomes 101 to 201.
    if (grid.narrow) {
        const uint32_t first = doc.GetFirstFrame();
        const uint32_t frames = doc.GetLastFrame() - first + 1;
        doc.SetExportRange(first + frames / 3, first + 2 * frames / 3);
    }
    const std::string out = h.m_dir.File(grid.text ? "out.txt" : "out.dst");
    // The byte count the writer reports must match the file on disk, or the mismatch itself
    // becomes the pin.
    const uint64_t size = (grid.text ? doc.ExportText(out) : doc.ExportDst(out)).Bytes();
    const std::string bytes = ReadFileBytes(out);
    if (size != bytes.size())
        return "size " + std::to_string(size) + " of " + std::to_string(bytes.size());
    return Pin(bytes, file);
}

std::string PinFile()
{
    return SourceDir() + "/tests/c3d/golden/sample_exports.pin";
}

// "<file> <grid>" -> "<size> <hash>".
std::map<std::string, std::string> ReadPins()
{
    std::map<std::string, std::string> pins;
    // The key is everything before the second space and the value the rest; empty lines, lines
    // starting with '#' and lines with fewer than two spaces are skipped, and a repeated key keeps
    // its last value.
    for (const std::string& line : Lines(ReadFileBytes(PinFile()))) {
        const std::size_t grid = line.find(' ');
        const std::size_t value = grid == std::string::npos ? grid : line.find(' ', grid + 1);
        if (line.empty() || line[0] == '#' || value == std::string::npos)
            continue;
        pins[line.substr(0, value)] = line.substr(value + 1);
    }
    return pins;
}

TEST(SampleExportPinTest, EverySampleUnderEveryGridGivesThePinnedBytes)
{
    const std::vector<std::string> files = SampleC3dFiles();
    // At least 18 sample files must be found, so an empty sample directory cannot pass by pinning
    // nothing.
    ASSERT_GE(files.size(), 18u) << "the sample files must be present";
    // In rewrite mode the old pins are not read and nothing is compared; the whole pin file is
    // rebuilt from this run.
    const bool rewrite = GoldenUpdateRequested();
    const std::map<std::string, std::string> pins = rewrite ? std::map<std::string, std::string>() : ReadPins();
    ASSERT_TRUE(rewrite || !pins.empty()) << "missing " << PinFile();
    std::string written = "# <sample> <grid> <bytes> <FNV-1a 64 of the bytes, source path as @SOURCE@>\r\n";
    for (const std::string& file : files) {
        const std::string name = std::filesystem::path(file).filename().string();
        for (const ExportGrid& grid : kGrids) {
            const std::string key = name + " " + grid.name;
            const std::string pin = ExportPin(file, grid);
            // The line is kept in both modes with CRLF endings, so a rewritten pin file has the
            // same layout as the one read.
            written += key + " " + pin + "\r\n";
            if (!rewrite) {
                const auto expected = pins.find(key);
                if (expected == pins.end())
                    ADD_FAILURE() << "no pin for " << key;
                else
                    EXPECT_EQ(pin, expected->second) << key;
            }
        }
    }
    // ReportGoldenRewritten fails the test, so a run that regenerates the pins can never pass.
    if (rewrite) {
        WriteFileBytes(PinFile(), written);
        ReportGoldenRewritten(PinFile());
    }
}

}  // namespace
