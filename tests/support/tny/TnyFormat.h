#pragma once
#include "analog/AnalogDoc.h"
#include "shell/DocumentKinds.h"

#include <cstdint>
#include <string>

class CTavix2App;

// A made-up format that only the tests know, to show that a kind is added by its row
// alone: "TNY1", a channel count byte, frame count and rate as Intel words, then the
// frames of one Intel word per channel.
class CTny : public CAnalogReader {
public:
    explicit CTny(CTavix2App& app);

    bool ReadFile() override;
    uint32_t GetFrameCount() const override { return m_nFrames; }
    float GetAnalogRate() const override { return m_fRate; }
    void Empty() override;

private:
    uint32_t m_nFrames = 0;
    float m_fRate = 0.0f;
};

extern const CAnalogDescriptor<CTny> kTnyFormat;
using CTnyDoc = CAnalogDocOf<CTny, kTnyFormat>;

// The kind's row, with no desktop template; the desktop's table adds it.
CDocumentKind TnyKind();

// The bytes of a TNY file whose sample of channel c in frame f is 100 x f + c.
std::string TnyFileBytes(int channels, int frames, int rate);
