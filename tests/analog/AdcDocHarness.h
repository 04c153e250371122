#pragma once
#include "analog/adc/AdcFormat.h"
#include "shell/Tavix2App.h"
#include "support/AdcFixture.h"
#include "support/ExportFiles.h"
#include "support/Golden.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <memory>
#include <string>

// An application with the settings of a fresh store, a scripted Ui and a log file, and
// ADC documents opened on fixture files.
class CAdcDocHarness {
public:
    CAdcDocHarness() : m_app(m_ui)
    {
        m_app.LoadSettings();
        m_app.m_strDstHeader = "#!DST-2.0 Data file created by Tavix2 2.560\n";
        m_app.m_bLog = 1;
        m_app.m_strLogFile = m_dir.File("Tavix2.log");
    }

    // Writes the fixture and opens it; null when the document did not open.
    std::unique_ptr<CAdcDoc> Open(const CAdcFixture& fixture, const std::string& name = "trial.adc")
    {
        const std::string path = m_dir.File(name);
        if (!fixture.Write(path))
            return nullptr;
        auto doc = std::make_unique<CAdcDoc>(m_app);
        if (!doc->OnOpenDocument(path))
            return nullptr;
        return doc;
    }

    // Exports into a new file of the temporary directory and returns its bytes.
    std::string ExportDst(CAdcDoc& doc) { return Export(doc, false); }
    std::string ExportText(CAdcDoc& doc) { return Export(doc, true); }

    CTempConfig m_config;
    CScriptedUi m_ui;
    CTavix2App m_app;
    CTempDir m_dir;

private:
    std::string Export(CAdcDoc& doc, bool text)
    {
        const std::string path = m_dir.File("out" + std::to_string(++m_nExports) + (text ? ".txt" : ".dst"));
        const uint64_t size = text ? doc.ExportText(path) : doc.ExportDst(path);
        const std::string bytes = ReadWholeFile(path);
        return size == bytes.size() ? bytes : "size " + std::to_string(size) + " of " + std::to_string(bytes.size());
    }

    int m_nExports = 0;
};
