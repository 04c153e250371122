#pragma once
#include "analog/codas/CodFormat.h"
#include "shell/Tavix2App.h"
#include "support/CodasFixture.h"
#include "support/ExportFiles.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <fstream>
#include <memory>
#include <string>

// An application with the settings of a fresh store, a scripted Ui and a log file, and
// CODAS documents opened on fixture or sample files.
class CCodDocHarness {
public:
    CCodDocHarness() : m_app(m_ui)
    {
        m_app.LoadSettings();
        m_app.m_strDstHeader = "#!DST-2.0 Data file created by Tavix2 2.560\n";
        m_app.m_bLog = 1;
        m_app.m_bLogErrorOnly = 0;
        m_app.m_strLogFile = m_dir.File("Tavix2.log");
    }

    std::unique_ptr<CCodDoc> OpenPath(const std::string& path)
    {
        auto doc = std::make_unique<CCodDoc>(m_app);
        return doc->OnOpenDocument(path) ? std::move(doc) : nullptr;
    }

    std::unique_ptr<CCodDoc> Open(const CodasFixture& fixture, const std::string& name = "trial.dat")
    {
        const std::string path = m_dir.File(name);
        const std::vector<uint8_t> bytes = fixture.Bytes();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return OpenPath(path);
    }

    std::string ExportDst(CDocumentCore& doc) { return Export(doc, false); }
    std::string ExportText(CDocumentCore& doc) { return Export(doc, true); }

    CTempConfig m_config;
    CScriptedUi m_ui;
    CTavix2App m_app;
    CTempDir m_dir;

private:
    std::string Export(CDocumentCore& doc, bool text)
    {
        const std::string path = m_dir.File("out" + std::to_string(++m_nExports) + (text ? ".txt" : ".dst"));
        const uint64_t size = text ? doc.ExportText(path) : doc.ExportDst(path);
        const std::string bytes = ReadWholeFile(path);
        return size == bytes.size() ? bytes : "size " + std::to_string(size) + " of " + std::to_string(bytes.size());
    }

    int m_nExports = 0;
};
