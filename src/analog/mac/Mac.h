#pragma once
#include "analog/AnalogReader.h"
#include "base/LineSource.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads one MAC analog file (*.ana): a text file of a header line, one "~ gain label"
// line per channel and one line per frame holding every sample as two characters. It
// builds the ANALOG group, its nine parameters and one sample buffer per channel.
// Errors are logged with a box ("ERROR in <path> : ..."); some malformed files are
// refused without a message and the document decides what the user sees.
class CMac : public CAnalogReader {
public:
    explicit CMac(CLogPort& log);

    // Reads the file named by m_strFilePath; true when the whole file was read.
    bool ReadMacFile();
    bool ReadFile() override { return ReadMacFile(); }
    uint32_t GetFrameCount() const override { return m_nFrames; }
    float GetAnalogRate() const override { return m_fRate; }

    // The line cut at every blank: a piece before a blank is taken, less its leading
    // white space, when something remains; the piece after the last blank is always
    // taken as it stands, even when empty.
    static std::vector<std::string> SplitTokens(std::string_view line);
    // The same into at most three slots (tilde, gain, label); false when a fourth
    // token would follow.
    static bool SplitChannelLine(std::string_view line, std::vector<std::string>& slots);
    // Frames a header announces: duration x rate in double, truncated toward zero; 0
    // below 1; false when the product is not finite or needs more than 32 bits.
    static bool CountExpectedFrames(float duration, float rate, uint32_t& frames);
    // One sample from its two characters, each carrying 6 bits above '0'.
    static int16_t DecodeSample(char high, char low)
    {
        const auto six = [](char c) { return static_cast<uint8_t>(static_cast<uint8_t>(c) - '0'); };
        return static_cast<int16_t>(six(high) * 64 + six(low));
    }
    // The first character of a line among the data lines that is skipped.
    static constexpr char kSkippedMark = '~';

    int16_t m_nChannels = 0;
    float m_fDuration = 0.0f;        // header token 3
    float m_fRateNumerator = 0.0f;   // header token 4
    int m_nRateDivisor = 0;          // header token 5
    float m_fRate = 0.0f;
    uint32_t m_nExpectedFrames = 0;  // data lines the header announces; each buffer's size
    bool m_bFrameCountFits = true;   // false when the announced count has no 32-bit value
    uint32_t m_nFrames = 0;          // data lines read; set by a successful read only

private:
    bool ReadContents(CLineSource& lines);
    bool ReadHeader(CLineSource& lines);
    void CreateGroups();
    void CreateParameters();
    bool ReadChannelInfo(CLineSource& lines);
    void StoreChannelLine(int channel, const std::vector<std::string>& slots);
    bool CheckFrameCount(uint64_t fileSize);
    bool AllocateData(uint64_t fileSize);
    bool ReadData(CLineSource& lines);
    bool NextDataLine(CLineSource& lines, std::string& line, uint64_t& start);
    uint32_t ReadPlainLines(CLineSource& lines, uint64_t firstLineAt);

    // A line that ended the channel section early: the first data line, and where it
    // begins in the file.
    std::string m_strCarriedLine;
    uint64_t m_nCarriedLineAt = 0;
    bool m_bCarriedLine = false;
};
