#pragma once
#include "AnalogReadHarness.h"
#include "analog/mac/Mac.h"
#include "support/MacFixture.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <memory>
#include <string>

// A MAC reader with a recording log port, reading fixture text from a temporary file.
class CMacReadHarness {
public:
    bool ReadFile(const std::string& path)
    {
        m_log = CRecordingLog();
        m_reader = std::make_unique<CMac>(m_log);
        m_reader->m_strFilePath = path;
        return m_reader->ReadMacFile();
    }

    bool ReadText(const std::string& text)
    {
        const std::string path = m_dir.File("trial.ana");
        WriteFileBytes(path, text);
        return ReadFile(path);
    }

    bool Read(const CMacFixture& fixture) { return ReadText(fixture.Build()); }

    // The last message box shown, "ERROR in <path> : " cut off; empty when none.
    std::string Box() const
    {
        const std::vector<std::string> errors = m_log.Errors(m_reader->m_strFilePath);
        return errors.empty() ? std::string() : errors.back();
    }
    size_t Boxes() const { return m_log.boxes.size(); }
    // The log lines written, one per line.
    std::string Log() const
    {
        std::string text;
        for (const std::string& line : m_log.lines)
            text += line + "\n";
        return text;
    }

    CMac& Mac() { return *m_reader; }
    const std::string& Dir() const { return m_dir.Path(); }

private:
    CTempDir m_dir;
    CRecordingLog m_log;
    std::unique_ptr<CMac> m_reader;
};
