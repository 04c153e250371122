#pragma once
#include "analog/AnalogDocHarness.h"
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
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return OpenPath(path);
    }
};
