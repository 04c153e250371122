#pragma once
#include "analog/AnalogReader.h"

#include <cstdint>

class CFileSource;
struct AdcLayout;

// The two values an ADC file takes from the program's ADC settings, not from itself.
struct AdcSettings {
    float m_fVideoRate = 50.0f;    // one of the ADC video rates
    float m_fGenScale = 0.00488f;  // the general scale of every channel
};

// Reads an ADC file (VMS or RSX records of 16-bit samples) into one buffer per channel
// and builds the ANALOG and POINT groups every analog file has: labels, units, scales
// and rates. Rates and the general scale come from m_settings.
class CAdc : public CAnalogReader {
public:
    explicit CAdc(CLogPort& log);

    bool ReadFile() override { return ReadAdcFile(); }
    uint32_t GetFrameCount() const override { return m_nFrames; }
    // Samples per video frame x video rate, in single precision.
    float GetAnalogRate() const override;

    bool ReadAdcFile();
    // ANALOG:GEN_SCALE element 0 = value, as its type stores it.
    void SetGeneralScale(float value);
    // POINT:RATE = m_fVideoRate and ANALOG:RATE = samples per frame x m_fVideoRate.
    void UpdateRates();

    AdcSettings m_settings;            // set by the document before reading
    uint8_t m_nVariant = 0;            // 0 VMS, 1 RSX
    int16_t m_nChannels = 0;           // word 0 of the first record
    int16_t m_nSamplesPerFrame = 0;    // word 2 of the first record
    uint64_t m_nRecordSize = 0;        // bytes from one record to the next
    uint16_t m_nFrames = 0;            // records read
    float m_fVideoRate = 0.0f;

private:
    bool ReadContents(CFileSource& file);
    bool ReadData(CFileSource& file, const AdcLayout& layout);
    void CreateGroups();
    void CreateParameters();
    void CreatePointParameters();
};
