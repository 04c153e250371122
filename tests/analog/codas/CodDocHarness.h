/*
 * Opens CODAS documents for the document tests, either straight from a path or from fixture bytes
 * written to a file in the harness's temporary directory.
 */
#pragma once
#include "analog/AnalogDocHarness.h"
#include "support/TempConfig.h"
#include "analog/codas/CodFormat.h"
#include "support/CodasFixture.h"

#include <fstream>
#include <memory>
#include <string>

// CODAS documents opened on fixture or sample files, every log line kept.
class CCodDocHarness : public CAnalogDocHarness<CCodDoc> {
public:
    // Turning off error-only logging lets the log keep lines other than errors.
    CCodDocHarness() { m_app.m_bLogErrorOnly = 0; }

    std::unique_ptr<CCodDoc> OpenPath(const std::string& path) { return OpenFile(path); }

    std::unique_ptr<CCodDoc> Open(const CodasFixture& fixture, const std::string& name = "trial.dat")
    {
        const std::string path = m_dir.File(name);
        const std::vector<uint8_t> bytes = fixture.Bytes();
        WriteFileBytes(path, bytes);
        return OpenPath(path);
    }
};
