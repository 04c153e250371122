#pragma once
#include "analog/bts/BtsFormat.h"
#include "shell/Tavix2App.h"
#include "support/BtsFixture.h"
#include "support/ExportFiles.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <fstream>
#include <memory>
#include <string>

// An application with the settings of a fresh store and a scripted Ui, and BTS
// documents opened on fixtures or on the real file.
class CBtsDocHarness {
public:
    CBtsDocHarness() : m_app(m_ui)
    {
        m_app.LoadSettings();
        m_app.m_strDstHeader = "#!DST-2.0 Data file created by Tavix2 2.560\n";
    }

    // Null when the document did not open.
    std::unique_ptr<CBtsDoc> OpenPath(const std::string& path)
    {
        auto doc = std::make_unique<CBtsDoc>(m_app);
        if (!doc->OnOpenDocument(path))
            return nullptr;
        return doc;
    }

    std::unique_ptr<CBtsDoc> Open(const CBtsFixture& fixture)
    {
        const std::string path = m_dir.File("trial.emg");
        const std::vector<uint8_t> bytes = fixture.Build();
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return OpenPath(path);
    }

    // Exports into a new file of the temporary directory and returns its bytes.
    std::string ExportDst(CBtsDoc& doc) { return Export(doc, false); }
    std::string ExportText(CBtsDoc& doc) { return Export(doc, true); }

    CTempConfig m_config;
    CScriptedUi m_ui;
    CTavix2App m_app;
    CTempDir m_dir;

private:
    std::string Export(CBtsDoc& doc, bool text)
    {
        const std::string path = m_dir.File("out" + std::to_string(++m_nExports) + (text ? ".txt" : ".dst"));
        const uint64_t size = text ? doc.ExportText(path) : doc.ExportDst(path);
        const std::string bytes = ReadWholeFile(path);
        return size == bytes.size() ? bytes : "size " + std::to_string(size) + " of " + std::to_string(bytes.size());
    }

    int m_nExports = 0;
};
