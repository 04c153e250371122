#pragma once
#include "analog/vad/Vad.h"
#include "shell/Tavix2App.h"
#include "support/ScriptedUi.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"
#include "support/VadFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A VAD reader with a scripted Ui and a log file, reading fixture bytes written into a
// temporary directory (with a parameter file beside them when one is given).
class CVadReadHarness {
public:
    CVadReadHarness() : m_app(m_ui)
    {
        m_app.m_bLog = 1;
        m_app.m_strLogFile = m_dir.File("Tavix2.log");
        m_reader = std::make_unique<CVad>(m_app);
    }

    std::string Path(const std::string& name) const { return m_dir.File(name); }
    void WriteCar(const std::string& name, const std::string& text) const { WriteFileBytes(Path(name), text); }

    bool Read(const CVadFixture& fixture, const std::string& name = "trial01.vad")
    {
        const std::vector<uint8_t> bytes = fixture.Build();
        WriteFileBytes(Path(name), std::string(bytes.begin(), bytes.end()));
        return ReadFile(Path(name));
    }

    bool ReadFile(const std::string& path)
    {
        m_reader = std::make_unique<CVad>(m_app);
        m_reader->m_strFilePath = path;
        return m_reader->ReadVadFile();
    }

    // The last message box without its "ERROR in <path> : ", or empty.
    std::string Box() const
    {
        if (m_ui.calls.empty())
            return {};
        const std::string prefix = "message: ERROR in " + m_reader->m_strFilePath + " : ";
        const std::string& text = m_ui.calls.back();
        return text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : text;
    }
    std::string Log() const { return ReadFileBytes(m_app.m_strLogFile); }

    CVad& Reader() { return *m_reader; }
    const CParam& Param(const std::string& group, const std::string& name) const
    {
        const int at = m_reader->FindParameter(group, name);
        EXPECT_GE(at, 0) << group << ":" << name;
        return m_reader->m_params.at(static_cast<std::size_t>(at < 0 ? 0 : at));
    }
    CScriptedUi& Ui() { return m_ui; }
    CTavix2App& App() { return m_app; }

private:
    CTempDir m_dir;
    CScriptedUi m_ui;
    CTavix2App m_app;
    std::unique_ptr<CVad> m_reader;
};
