#pragma once
#include "c3d/C3d.h"
#include "support/TempConfig.h"
#include "shell/Tavix2App.h"
#include "support/C3dFixture.h"
#include "support/ScriptedUi.h"
#include "support/TestPaths.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

// A reader with a scripted Ui and a log file, reading fixture bytes from a temporary
// file. Boxes show up in Ui().calls; log-only lines in Log().
class CC3dReadHarness {
public:
    CC3dReadHarness() : m_app(m_ui)
    {
        m_app.m_bLog = 1;
        m_app.m_strLogFile = m_dir.File("Tavix2.log");
        m_reader = std::make_unique<CC3d>(m_app);
    }

    bool ReadFile(const std::string& path)
    {
        m_reader = std::make_unique<CC3d>(m_app);
        m_reader->m_strFilePath = path;
        return m_reader->ReadC3dFile();
    }

    bool ReadBytes(const std::vector<uint8_t>& bytes)
    {
        const std::string path = m_dir.File("trial.c3d");
        WriteFileBytes(path, bytes);
        return ReadFile(path);
    }

    bool Read(const CC3dFixture& fixture) { return ReadBytes(fixture.Build()); }

    // The one message box shown, or empty; "ERROR in <path> : " is cut off.
    std::string Box() const
    {
        if (m_ui.calls.empty())
            return std::string();
        std::string text = m_ui.calls.back();
        const std::string prefix = "message: ERROR in " + m_reader->m_strFilePath + " : ";
        if (text.rfind(prefix, 0) == 0)
            return text.substr(prefix.size());
        return text.rfind("message: ", 0) == 0 ? text.substr(9) : text;
    }

    std::string Log() const
    {
        return ReadFileBytes(m_app.m_strLogFile);
    }

    void Reset()
    {
        m_ui.calls.clear();
        std::ofstream(m_app.m_strLogFile, std::ios::trunc);
    }

    CC3d& C3d() { return *m_reader; }
    CTavix2App& App() { return m_app; }
    CScriptedUi& Ui() { return m_ui; }
    const std::string& Dir() const { return m_dir.Path(); }

private:
    CTempDir m_dir;
    CScriptedUi m_ui;
    CTavix2App m_app;
    std::unique_ptr<CC3d> m_reader;
};
