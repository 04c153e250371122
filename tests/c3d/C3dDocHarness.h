#pragma once
#include "c3d/C3dDoc.h"
#include "shell/Tavix2App.h"
#include "support/C3dFixture.h"
#include "support/ExportFiles.h"
#include "support/Golden.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// An application with the settings of a fresh store (read through the real settings
// code from an empty configuration directory), a scripted Ui and a log file, and a
// C3D document opened on fixture bytes.
class CC3dDocHarness {
public:
    CC3dDocHarness() : m_app(m_ui)
    {
        m_app.LoadSettings();
        m_app.m_strDstHeader = "#!DST-2.0 Data file created by Tavix2 2.560\n";
        m_app.m_bLog = 1;
        m_app.m_strLogFile = m_dir.File("Tavix2.log");
        m_app.m_bLogErrorOnly = 0;
    }

    // Writes the fixture and opens it; null when the document did not open.
    std::unique_ptr<CC3dDoc> Open(const CC3dFixture& fixture, const std::string& name = "trial.c3d")
    {
        const std::string path = m_dir.File(name);
        if (!fixture.Write(path))
            return nullptr;
        auto doc = std::make_unique<CC3dDoc>(m_app);
        if (!doc->OnOpenDocument(path))
            return nullptr;
        return doc;
    }

    // Exports into a new file of the temporary directory and returns its bytes.
    std::string ExportDst(CC3dDoc& doc) { return Export(doc, false); }
    std::string ExportText(CC3dDoc& doc) { return Export(doc, true); }

    std::string Log() const { return ReadFileBytes(m_app.m_strLogFile); }

    CTempConfig m_config;
    CScriptedUi m_ui;
    CTavix2App m_app;
    CTempDir m_dir;

private:
    std::string Export(CC3dDoc& doc, bool text)
    {
        const std::string path = m_dir.File("out" + std::to_string(++m_nExports) + (text ? ".txt" : ".dst"));
        const uint64_t size = (text ? doc.ExportText(path) : doc.ExportDst(path)).Bytes();
        const std::string bytes = ReadFileBytes(path);
        return size == bytes.size() ? bytes : std::string("size ") + std::to_string(size) + " of " +
                                                  std::to_string(bytes.size()) + " bytes";
    }

    int m_nExports = 0;
};

// A small trial holding one of everything the writers treat differently: two header
// events (one label with a blank), a group with an empty description, CHAR, INT, FLOAT,
// BYTE (200) and type-3 parameters, a parameter of a group number no group has, point
// labels with a blank and a '-', and two ANALOG:LABELS for three channels. Two points,
// two samples per frame, three frames from frame 1.
inline CC3dFixture SmallTrial(ProcessorFormat format = ProcessorFormat::Intel, bool real = false)
{
    CC3dFixture f(format, real);
    f.SetShape(2, 3, 2, 3);
    f.m_nMaxGap = 10;
    f.AddEvent("R HS", 0.02f, 1);
    f.AddEvent("LTO", 0.04f, 0);
    f.AddGroup(-1, "POINT", "3-D point parameters");
    f.AddChars(1, "LABELS", {6, 2}, {"R HEEL", "L-TOE"});
    f.AddReals(1, "SCALE", {}, {f.m_fScale});
    f.AddGroup(-2, "ANALOG", "Analog data parameters");
    f.AddChars(2, "LABELS", {4, 2}, {"EMG1", "EMG2"});
    f.AddReals(2, "SCALE", {3}, {0.5f, 1.0f, 2.0f});
    f.AddWords(2, "OFFSET", {3}, {0, 10, -5});
    f.AddReals(2, "GEN_SCALE", {}, {0.25f});
    f.AddGroup(-3, "SUBJECT", "");
    f.AddReals(3, "WEIGHT", {}, {72.5f}).strDescription = "Body mass";
    f.AddBytes(3, "MARKERS", {2}, {200, 7});
    f.AddWords(3, "AGE", {2, 2}, {-3, 4, 500, -32768});
    f.AddRaw(3, "PADDING", 3, {3}, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    f.AddWords(9, "ORPHAN", {}, {42});
    for (uint32_t frame = 0; frame < 3; ++frame) {
        const double k = frame;
        f.SetPoint(frame, 0, 100 + k, -200 - k, 30 * k, 0x0234);      // camera 2, residual 52
        f.SetPoint(frame, 1, 5 * k, 6, -7, frame == 1 ? -1 : 0x7F05);  // invalid in frame 2
        for (uint16_t s = 0; s < 2; ++s)
            for (uint16_t c = 0; c < 3; ++c)
                f.SetAnalog(frame, s, c, 10.0 * (2.0 * frame + s) + c - 20.0);
    }
    return f;
}


// One point whose X in file frame f is f, and channels whose sample k of the file
// holds k + channel; frame rate 50.
inline CC3dFixture CountingTrial(uint16_t firstFrame = 1, uint32_t frames = 20, uint16_t samples = 4,
                                 uint16_t channels = 1)
{
    CC3dFixture f(ProcessorFormat::Intel, false);
    f.SetShape(1, channels, samples, frames, firstFrame);
    for (uint32_t frame = 0; frame < frames; ++frame) {
        f.SetPoint(frame, 0, frame % 30000, 0, 0, 0);
        for (uint16_t s = 0; s < samples; ++s)
            for (uint16_t c = 0; c < channels; ++c)
                f.SetAnalog(frame, s, c, (frame * samples + s) % 30000 + double(c));
    }
    return f;
}

// Compares an export with its golden file in tests/c3d/golden.
inline void ExpectGolden(const std::string& text, const std::string& sourcePath, const std::string& goldenName)
{
    ExpectGoldenExport(text, sourcePath, SourceDir() + "/tests/c3d/golden/" + goldenName);
}
