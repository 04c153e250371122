#pragma once
#include "analog/AnalogReader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class CFileSource;
class CTavix2App;
class Ui;

// Reads one BTS EMG file: two 512-byte headers, then frames of one signed 16-bit
// little-endian sample per channel. The frame count is not stored; it follows from
// the recording's start and end time and the sampling rate. Errors are reported
// through the log port ("ERROR in <path> : ...") and answered with false.
class CBts : public CAnalogReader {
public:
    static constexpr size_t kHeaderSize = 512;
    static constexpr int kSlots = 32;  // channel slots of the label, unit and factor tables

    // The samples are read behind the busy cursor of ui, when one is given.
    explicit CBts(CLogPort& log, Ui* ui = nullptr);
    // Reporting through the application's log, behind its busy cursor.
    explicit CBts(CTavix2App& app);

    bool ReadFile() override { return ReadBtsFile(); }
    // Frames held by every channel buffer (0 after a failed read).
    uint32_t GetFrameCount() const override;
    // The header's rate as a float.
    float GetAnalogRate() const override { return static_cast<float>(GetRate()); }

    // Reads the file named by m_strFilePath.
    bool ReadBtsFile();

    // Header 1, the stored words unchanged.
    int16_t GetStartMilliseconds() const;  // byte 0
    int16_t GetStartSeconds() const;       // byte 2
    int16_t GetEndMilliseconds() const;    // byte 4
    int16_t GetEndSeconds() const;         // byte 6
    // The stored count; the base's GetChannelCount counts the buffers read.
    int16_t GetStoredChannelCount() const;  // byte 8
    int16_t GetRate() const;               // byte 10, Hz
    int16_t GetExecution() const;          // byte 396
    int16_t GetFswPresent() const;         // byte 438
    // The recording's times in seconds: seconds + milliseconds x 0.001, in single
    // precision as the recording software works them out.
    float GetStartTime() const;
    float GetEndTime() const;

    // Header 2, entry slot of one table; 0 for a slot outside 0 .. 31.
    int16_t GetScale(int slot) const;          // byte 512
    int16_t GetGain(int slot) const;           // byte 576
    int16_t GetHpfreq(int slot) const;         // byte 640
    int16_t GetLpfreq(int slot) const;         // byte 704
    int16_t GetRectification(int slot) const;  // byte 768
    int16_t GetIntegral(int slot) const;       // byte 832

    // Fixed-width texts of header 1: the bytes before the first NUL, padded with blanks
    // to the width (whatever follows a NUL is filler); blanks for a slot outside 0 .. 31.
    std::string GetChannelLabel(int slot) const;  // 8 bytes at 12 + 8 x slot
    std::string GetChannelUnits(int slot) const;  // 4 bytes at 268 + 4 x slot
    std::string GetSetupFile() const;             // 12 bytes at 398

    std::array<uint8_t, kHeaderSize> m_firstHeader{};
    std::array<uint8_t, kHeaderSize> m_secondHeader{};
    // Frames worked out from header 1; -1 when the end time precedes the start time.
    // 64 bits wide: the widest span at the highest rate passes 2^31.
    int64_t m_nFrames = 0;

private:
    bool ReadContents(CFileSource& file);
    bool ReadHeaders(CFileSource& file);
    int64_t WorkOutFrameCount() const;
    bool AllocateChannels(uint64_t fileSize);
    bool DataFits(uint64_t fileSize, int channels) const;
    bool ReadData(CFileSource& file);
    void CreateGroups();
    void CreateParameters();

    Ui* m_pUi;
};
