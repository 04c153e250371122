/*
 * Builds the fixed list of conversion trials that ConvertBench runs. Each trial has a display
 * name, a file name, the bytes of samples it holds and a function that writes the file through one
 * format's fixture. The samples come from Emg in every writer, and the sample counts are set at or
 * near the formats' limits where they have one. The list is built on the first call to
 * ConvertTrials and returned by reference after that.
 */
#include "convert/ConvertTrials.h"

#include "support/AdcFixture.h"
#include "support/BtsFixture.h"
#include "support/C3dFixture.h"
#include "support/CodasFixture.h"
#include "support/MacFixture.h"
#include "support/TempConfig.h"
#include "support/VadFixture.h"

#include <string>

namespace {

// EMG-like words around 2048 that change from frame to frame and channel to channel.
int16_t Emg(uint32_t frame, int channel)
{
    // Unsigned arithmetic wraps, so the mix is deterministic for any frame; the result lies in
    // 1048 to 3048, and frame 0 with channel 0 gives 2048 + 0 - 1000 = 1048.
    const uint32_t mix = frame * 7919u + static_cast<uint32_t>(channel) * 104729u;
    return static_cast<int16_t>(2048 + static_cast<int>(mix % 2001u) - 1000);
}

// Markers within two metres at 0.1 mm, camera mask 3 and residual 2; analog words as
// Emg, scaled by a factor that is not a power of two.
bool WriteC3d(const std::string& path, uint16_t points, uint16_t channels, uint32_t frames)
{
    // False selects integer sample words.
    CC3dFixture f(ProcessorFormat::Intel, false);
    f.SetShape(points, channels, 10, frames);
    // Each point takes 4 words, so word indexes below pointWords are point data and the rest are
    // analog words, for which Emg gets the word index as its channel.
    const uint32_t pointWords = 4u * points;
    f.SetGenerator([pointWords](uint32_t frame, uint32_t v) {
        if (v >= pointWords)
            return static_cast<double>(Emg(frame, static_cast<int>(v)));
        const uint32_t mix = frame * 7919u + v * 104729u;
        // Every fourth point word is 0x0302; the others lie in -20000 to 20000.
        return v % 4 == 3 ? 0x0302 : static_cast<double>(mix % 40001u) - 20000.0;
    });
    f.AddGroup(-1, "POINT");
    f.AddWords(1, "USED", {}, {static_cast<int16_t>(points)});
    f.AddReals(1, "SCALE", {}, {f.m_fScale});
    f.AddReals(1, "RATE", {}, {f.m_fFrameRate});
    f.AddGroup(-2, "ANALOG");
    f.AddWords(2, "USED", {}, {static_cast<int16_t>(channels)});
    f.AddReals(2, "RATE", {}, {f.m_fFrameRate * 10});
    // Each analog channel has scale 0.00488 and offset 2048, matching the words around 2048 that
    // Emg makes.
    f.AddReals(2, "SCALE", {static_cast<uint8_t>(channels)}, std::vector<float>(channels, 0.00488f));
    f.AddWords(2, "OFFSET", {static_cast<uint8_t>(channels)}, std::vector<int16_t>(channels, 2048));
    f.AddReals(2, "GEN_SCALE", {}, {1.0f});
    return f.Write(path);
}

constexpr uint16_t kC3dPoints = 640;
constexpr uint16_t kC3dChannels = 160;
// (4 × 640 + 10 × 160) × 2 = 8320 bytes per frame, so 24000 frames hold 199,680,000 bytes; a tenth
// of the points and channels gives 832 bytes, and 20000 frames of that hold 16,640,000.
constexpr uint64_t kC3dFrameBytes = (4 * kC3dPoints + 10 * kC3dChannels) * 2;

// Frame and channel counts at the formats' limits where they have one: ADC and VAD
// count frames in 16 bits.
constexpr int16_t kAdcChannels = 1500;
// 65535 is the largest 16-bit unsigned count.
constexpr uint32_t kAdcRecords = 65535;
constexpr int kBtsChannels = 8;
// At 1000 Hz this is 12,500,000 frames per channel.
constexpr int16_t kBtsSeconds = 12500;  // at 1000 Hz
constexpr int kCodasChannels = 2;
constexpr uint32_t kCodasFrames = 50'000'000;
constexpr int kMacChannels = 32;
constexpr uint32_t kMacFrames = 3'000'000;  // 3000 s at 1000 Hz
constexpr int16_t kVadChannels = 1500;
constexpr uint32_t kVadFrames = 65535;

bool WriteAdc(const std::string& path)
{
    CAdcFixture f;
    f.nChannels = kAdcChannels;
    f.nSamplesPerFrame = 10;
    f.nRecords = kAdcRecords;
    f.fnSample = Emg;
    return f.Write(path);
}

// EMG1 .. EMG8 in mV, gains 1000, at 1000 Hz.
bool WriteBts(const std::string& path)
{
    CBtsFixture f;
    f.SetTimes(0, 0, kBtsSeconds, 0);
    f.SetChannels(kBtsChannels);
    f.SetRate(1000);
    for (int c = 0; c < kBtsChannels; ++c) {
        f.SetLabel(c, "EMG" + std::to_string(c + 1));
        f.SetUnits(c, "mV");
        f.SetTableEntry(512, c, 5000);
        f.SetTableEntry(576, c, 1000);
    }
    f.SetFrames(static_cast<uint32_t>(kBtsSeconds) * 1000, kBtsChannels, Emg);
    return WriteFileBytes(path, f.Build());
}

// 1000 Hz from the interval, with scale lines that are not powers of two.
bool WriteCodas(const std::string& path)
{
    CodasFixture f;
    f.Channels(kCodasChannels, 2000);
    f.m_dInterval = 0.001;
    f.m_lines = {{0.0012207, -2.5}, {0.00061035, 1.25}};
    // Reserving the 100,000,000 words up front keeps push_back from regrowing the vector during
    // the loop.
    f.m_words.reserve(size_t{kCodasFrames} * kCodasChannels);
    for (uint32_t frame = 0; frame < kCodasFrames; ++frame)
        for (int c = 0; c < kCodasChannels; ++c)
            f.m_words.push_back(static_cast<uint16_t>(Emg(frame, c) << 2));
    return WriteFileBytes(path, f.Bytes());
}

bool WriteMac(const std::string& path)
{
    CMacFixture f;
    // With these constants the header reads "a b 3000 1000 1 32".
    f.header = "a b " + std::to_string(kMacFrames / 1000) + " 1000 1 " + std::to_string(kMacChannels);
    f.channelLines.clear();
    for (int c = 0; c < kMacChannels; ++c)
        f.channelLines.push_back("~ " + std::to_string(1 << (c % 4)) + " EMG" + std::to_string(c + 1));
    f.Frames(kMacFrames, kMacChannels);
    WriteFileBytes(path, f.Build());
    return true;
}

bool WriteVad(const std::string& path)
{
    CVadFixture f;
    f.channels = kVadChannels;
    f.frames = kVadFrames;
    // Swaps the fixture's (channel, frame) order into Emg's (frame, channel).
    f.sample = [](int channel, uint32_t frame) { return Emg(frame, channel); };
    return WriteFileBytes(path, f.Build());
}

}  // namespace

const std::vector<ConvertTrial>& ConvertTrials()
{
    // Sample bytes are 2 per sample, for example 2 × 1500 × 65535 = 196,605,000 for ADC; the two
    // C3D entries reuse kC3dFrameBytes, scaled down by 10 for the small file.
    static const std::vector<ConvertTrial> trials = {
        {"c3d 16.6 MB", "small.c3d", kC3dFrameBytes / 10 * 20000,
         [](const std::string& p) { return WriteC3d(p, kC3dPoints / 10, kC3dChannels / 10, 20000); }},
        {"c3d 200 MB", "large.c3d", kC3dFrameBytes * 24000,
         [](const std::string& p) { return WriteC3d(p, kC3dPoints, kC3dChannels, 24000); }},
        {"adc 1500 ch", "large.adc", uint64_t{2} * kAdcChannels * kAdcRecords, WriteAdc},
        {"bts 8 ch", "large.emg", uint64_t{2} * kBtsChannels * kBtsSeconds * 1000, WriteBts},
        {"codas 2 ch", "large.wdq", uint64_t{2} * kCodasChannels * kCodasFrames, WriteCodas},
        {"mac 32 ch", "large.ana", uint64_t{2} * kMacChannels * kMacFrames, WriteMac},
        {"vad 1500 ch", "large.vad", uint64_t{2} * kVadChannels * kVadFrames, WriteVad},
    };
    return trials;
}
