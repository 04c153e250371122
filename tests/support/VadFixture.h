#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Builds the bytes of a VAD file: 22-byte header, 48-byte channel descriptions and
// frames of 16-bit samples, all little-endian. The samples default to distinct values.
struct CVadFixture {
    std::string tag = "!VAD";        // the first four bytes, zero-padded
    int16_t videoRate = 50;
    int32_t videoSync = 7;
    int32_t analogRate = 1000;
    int16_t channels = 2;
    uint32_t frames = 10;            // frames of samples written
    std::optional<uint32_t> total;   // header total; channels x frames when unset
    std::vector<std::pair<std::string, std::string>> descs;  // label, description per channel
    std::size_t cutBytes = 0;        // bytes dropped from the end
    std::function<int16_t(int channel, uint32_t frame)> sample = DefaultSample;

    static int16_t DefaultSample(int channel, uint32_t frame)
    {
        return static_cast<int16_t>((channel + 1) * 1000 + static_cast<int>(frame % 997));
    }

    std::vector<uint8_t> Build() const;
};

// A parameter file: sections of key=value lines, written with LF or CR LF line ends.
class CCarFixture {
public:
    CCarFixture& Section(const std::string& name);
    CCarFixture& Key(const std::string& key, const std::string& value);
    CCarFixture& Line(const std::string& line);
    std::string Text(bool crlf = false) const;

private:
    std::vector<std::string> m_lines;
};
