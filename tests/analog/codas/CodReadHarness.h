#pragma once
#include "analog/AnalogReadHarness.h"
#include "support/TempConfig.h"
#include "analog/codas/Cod.h"
#include "support/CodasFixture.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

// A CODAS reader over a recording log port, reading fixture bytes from a temporary
// file. Boxes() and LogLines() give what it reported, each with "ERROR in <path> : "
// shortened to "ERROR: " and "Warning in <path> : " to "Warning: ".
class CCodReadHarness {
public:
    bool ReadFile(const std::string& path)
    {
        m_log = CRecordingLog();
        m_reader = std::make_unique<CCod>(m_log);
        m_reader->m_strFilePath = path;
        return m_reader->ReadCodasFile();
    }

    bool ReadBytes(const std::vector<uint8_t>& bytes, const std::string& name = "trial.wdq")
    {
        const std::string path = m_dir.File(name);
        WriteFileBytes(path, bytes);
        return ReadFile(path);
    }

    bool Read(const CodasFixture& fixture) { return ReadBytes(fixture.Bytes()); }

    std::vector<std::string> Boxes() const { return Cut(m_log.boxes); }
    std::vector<std::string> LogLines() const { return Cut(m_log.lines); }
    const std::vector<std::string>& Notices() const { return m_log.notices; }

    CCod& Cod() { return *m_reader; }
    const CTempDir& Dir() const { return m_dir; }

private:
    std::vector<std::string> Cut(const std::vector<std::string>& texts) const
    {
        std::vector<std::string> out;
        for (const std::string& text : texts) {
            std::string shown = text;
            for (const char* head : {"ERROR", "Warning"}) {
                const std::string key = std::string(head) + " in " + m_reader->m_strFilePath + " : ";
                if (text.rfind(key, 0) == 0)
                    shown = std::string(head) + ": " + text.substr(key.size());
            }
            out.push_back(shown);
        }
        return out;
    }

    CTempDir m_dir;
    CRecordingLog m_log;
    std::unique_ptr<CCod> m_reader;
};
