#pragma once
#include "analog/bts/Bts.h"
#include "support/TempConfig.h"
#include "shell/Tavix2App.h"
#include "support/BtsFixture.h"
#include "support/ScriptedUi.h"
#include "support/TestPaths.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

// A scripted Ui that also counts the busy scopes begun: the samples are read inside one.
class CBusyCountingUi : public CScriptedUi {
public:
    int busyScopes = 0;
    void BeginBusy() override
    {
        ++busyScopes;
        CScriptedUi::BeginBusy();
    }
};

// A BTS reader with a scripted Ui, reading fixture bytes from a temporary file.
class CBtsReadHarness {
public:
    CBtsReadHarness() : m_app(m_ui) {}

    bool ReadFile(const std::string& path)
    {
        m_ui.calls.clear();
        m_ui.busyScopes = 0;
        m_reader = std::make_unique<CBts>(m_app, &m_ui);
        m_reader->m_strFilePath = path;
        return m_reader->ReadBtsFile();
    }

    bool ReadBytes(const std::vector<uint8_t>& bytes)
    {
        const std::string path = m_dir.File("trial.emg");
        WriteFileBytes(path, bytes);
        return ReadFile(path);
    }

    bool Read(const CBtsFixture& fixture) { return ReadBytes(fixture.Build()); }

    // Every box shown, each without its "ERROR in <path> : ".
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> boxes;
        const std::string prefix = "message: ERROR in " + m_reader->m_strFilePath + " : ";
        for (const std::string& call : m_ui.calls)
            boxes.push_back(call.rfind(prefix, 0) == 0 ? call.substr(prefix.size()) : call);
        return boxes;
    }

    // The one box shown, or empty.
    std::string Box() const
    {
        const std::vector<std::string> boxes = Boxes();
        return boxes.empty() ? std::string() : boxes.back();
    }

    CBts& Bts() { return *m_reader; }
    CBusyCountingUi& Ui() { return m_ui; }
    const CTempDir& Dir() const { return m_dir; }

private:
    CTempDir m_dir;
    CBusyCountingUi m_ui;
    CTavix2App m_app;
    std::unique_ptr<CBts> m_reader;
};
