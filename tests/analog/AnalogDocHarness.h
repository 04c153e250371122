#pragma once
#include "export/DocumentCore.h"
#include "shell/Tavix2App.h"
#include "support/ExportFiles.h"
#include "support/Golden.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <memory>
#include <string>

// An application with the settings of a fresh store, a scripted Ui and a log file, and
// documents of one analog kind opened on files of the temporary directory.
template <class Doc>
class CAnalogDocHarness {
public:
    CAnalogDocHarness() : m_app(m_ui)
    {
        m_app.LoadSettings();
        m_app.m_strDstHeader = "#!DST-2.0 Data file created by Tavix2 2.560\n";
        m_app.m_bLog = 1;
        m_app.m_strLogFile = m_dir.File("Tavix2.log");
    }

    // Null when the document did not open.
    std::unique_ptr<Doc> OpenFile(const std::string& path)
    {
        auto doc = std::make_unique<Doc>(m_app);
        if (!doc->OnOpenDocument(path))
            return nullptr;
        return doc;
    }

    // Exports into a new file of the temporary directory and returns its bytes.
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
        const uint64_t size = (text ? doc.ExportText(path) : doc.ExportDst(path)).Bytes();
        const std::string bytes = ReadFileBytes(path);
        return size == bytes.size() ? bytes : "size " + std::to_string(size) + " of " + std::to_string(bytes.size());
    }

    int m_nExports = 0;
};
