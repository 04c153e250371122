#pragma once
#include "analog/AnalogReader.h"
#include "analog/vad/VadChan.h"

#include <cstdint>
#include <string>
#include <vector>

class CCarFile;
class CFileSource;

// Reads a VAD file: a 22-byte little-endian header, one 48-byte description per
// channel and 16-bit samples frame by frame. Scales, offsets, labels, the force
// plates and the video frequency come from the parameter file beside it (CCarFile);
// from both the reader builds three groups and sixteen parameters.
class CVad : public CAnalogReader {
public:
    explicit CVad(CLogPort& log);
    CVad(const CVad&) = delete;
    CVad& operator=(const CVad&) = delete;

    // Reads m_strFilePath; false after an error it has shown and logged.
    bool ReadVadFile();
    bool ReadFile() override { return ReadVadFile(); }
    uint32_t GetFrameCount() const override { return m_nFrames; }
    float GetAnalogRate() const override { return m_fAnalogRate; }
    // Drops the channel descriptions, then the buffers and records.
    void Empty() override;

    // Analog samples per video frame: A / V truncated toward zero; 0 when V <= 0 or
    // when that gives less than one.
    int32_t SamplesPerVideoFrame() const;

    std::string m_strParamFile;
    int16_t m_nVideoRate = 0;       // header byte 6
    int32_t m_nVideoSync = 0;       // header byte 8
    float m_fAnalogRate = 0.0f;     // header byte 12, stored as an int32
    uint32_t m_nTotalSamples = 0;   // header byte 16, all channels together
    uint32_t m_nFrames = 0;         // samples per channel
    int16_t m_nChannels = 0;        // header byte 20
    std::vector<CVadChan> m_chanDescs;

private:
    bool ReadContents(CFileSource& file);
    bool ReadHeader(CFileSource& file);
    bool ReadChannelDescs(CFileSource& file);
    bool CheckDataSize(uint64_t fileSize);
    bool ReadData(CFileSource& file);
    void CreateGroups();
    void CreateParameters(const CCarFile& car);
    void CreateForcePlateParameters(const CCarFile& car);
    void CreatePointParameters(const CCarFile& car);
    int ReadPlateCount(const CCarFile& car) const;
};
