/*
 * Opens CBtsDoc documents through the analog document harness, either straight from a path or by
 * first writing a CBtsFixture's built bytes to trial.emg in the harness's temporary directory.
 */
#pragma once
#include "analog/AnalogDocHarness.h"
#include "support/TempConfig.h"
#include "analog/bts/BtsFormat.h"
#include "support/BtsFixture.h"

#include <fstream>
#include <memory>
#include <string>

// BTS documents opened on fixtures or on the real file.
class CBtsDocHarness : public CAnalogDocHarness<CBtsDoc> {
public:
    std::unique_ptr<CBtsDoc> OpenPath(const std::string& path) { return OpenFile(path); }

    std::unique_ptr<CBtsDoc> Open(const CBtsFixture& fixture)
    {
        const std::string path = m_dir.File("trial.emg");
        const std::vector<uint8_t> bytes = fixture.Build();
        WriteFileBytes(path, bytes);
        return OpenPath(path);
    }
};
