#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Writes small BTS EMG files: header 1 (times, channel count, rate, texts), header 2
// (the six tables of 32 entries) and frames of interleaved 16-bit samples. Unset bytes
// are 0; every field can be written with any value, valid or not.
class CBtsFixture {
public:
    using Sample = std::function<int16_t(uint32_t frame, int channel)>;

    CBtsFixture();

    void SetWord(size_t offset, int16_t value);
    // Raw bytes at offset, written as given (no padding, NULs included).
    void SetBytes(size_t offset, const std::string& bytes);

    void SetTimes(int16_t startSeconds, int16_t startMilliseconds, int16_t endSeconds, int16_t endMilliseconds);
    void SetChannels(int16_t channels) { SetWord(8, channels); }
    void SetRate(int16_t rate) { SetWord(10, rate); }
    void SetLabel(int slot, const std::string& bytes) { SetBytes(12 + 8 * static_cast<size_t>(slot), bytes); }
    void SetUnits(int slot, const std::string& bytes) { SetBytes(268 + 4 * static_cast<size_t>(slot), bytes); }
    void SetSetupFile(const std::string& bytes) { SetBytes(398, bytes); }
    // Entry slot of the header-2 table at offset (512 Scale ... 832 Integral).
    void SetTableEntry(size_t offset, int slot, int16_t value) { SetWord(offset + 2 * static_cast<size_t>(slot), value); }

    // The data: frames of channels samples each, sample(frame, channel) by default
    // DistinctSample.
    void SetFrames(uint32_t frames, int channels, Sample sample = DistinctSample);
    static int16_t DistinctSample(uint32_t frame, int channel);

    std::vector<uint8_t> Build() const;

private:
    std::vector<uint8_t> m_header;  // both headers, 1024 bytes
    std::vector<uint8_t> m_data;
};
