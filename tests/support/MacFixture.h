#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Builds the text of a MAC analog file: a header line, channel lines and data lines of
// two characters per sample, with the line ends, extra lines and endings a test asks for.
class CMacFixture {
public:
    enum class LineEnd { Lf, CrLf, Mixed };  // Mixed: LF and CR LF by turns

    // Header "a b 10 1000 1 2", channel lines "~ 2 EMG1" and "~ 8 EMG2" and 10000 data
    // lines of distinct samples.
    static CMacFixture Example();

    // The two characters of a sample of 0 .. 4095.
    static std::string EncodeSample(int value);
    // A data line of these samples, channel 0 first.
    static std::string DataLine(const std::vector<int>& samples);
    // The sample Frames() writes for a frame (from 0) and channel.
    static int SampleAt(uint32_t frame, int channel);

    // Replaces the data lines with frames lines of channels samples each.
    CMacFixture& Frames(uint32_t frames, int channels);
    // Puts a line before data line index (from 0); extra lines go in in the order given.
    CMacFixture& InsertData(size_t index, const std::string& line);

    std::string Build() const;

    std::string header = "a b 10 1000 1 2";
    std::vector<std::string> channelLines = {"~ 2 EMG1", "~ 8 EMG2"};
    std::vector<std::string> dataLines;
    LineEnd lineEnd = LineEnd::Lf;
    bool lastLineEnd = true;    // false: the last line has no line end
    bool endOfText = false;     // a 0x1A byte after everything
    size_t cutLength = std::string::npos;  // keep only this many bytes
};
