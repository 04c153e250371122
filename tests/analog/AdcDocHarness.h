#pragma once
#include "AnalogDocHarness.h"
#include "analog/adc/AdcFormat.h"
#include "support/AdcFixture.h"

// ADC documents opened on fixture files.
class CAdcDocHarness : public CAnalogDocHarness<CAdcDoc> {
public:
    // Writes the fixture and opens it; null when the document did not open.
    std::unique_ptr<CAdcDoc> Open(const CAdcFixture& fixture, const std::string& name = "trial.adc")
    {
        const std::string path = m_dir.File(name);
        return fixture.Write(path) ? OpenFile(path) : nullptr;
    }
};
