#pragma once
#include "analog/AnalogReader.h"
#include "analog/codas/CodHeader.h"

#include <cstdint>
#include <vector>

class CFileSource;

// Reads one CODAS data file (*.dat, *.wdq): a header of one of two sizes, then frames
// of interleaved little-endian 16-bit words. It builds the ANALOG group with its nine
// parameters and one sample buffer per channel. Errors are shown and logged and
// answered with false; repairs of a damaged header are logged as warnings.
class CCod : public CAnalogReader {
public:
    explicit CCod(CLogPort& log);

    bool ReadFile() override { return ReadCodasFile(); }
    uint32_t GetFrameCount() const override { return m_nFrames; }
    float GetAnalogRate() const override { return m_fRate; }

    // Reads the file named by m_strFilePath; a failed read leaves no records behind.
    bool ReadCodasFile();

    int m_bExtendedHeader = 0;
    int16_t m_nChannels = 0;
    float m_fRate = 0.0f;    // samples per second per channel
    uint32_t m_nFrames = 0;  // samples per channel the file holds

private:
    bool ReadContents(CFileSource& file);
    bool CheckFileType();
    bool GetHeader();
    bool GetExtendedHeader();
    bool TakeHeader(bool bExtended);
    void CreateGroups();
    void CreateParameters();
    bool AllocateData();
    bool ReadData(CFileSource& file);
    void GetChannelScales();
    void CheckTimeStamps() const;
    CodLayout Layout() const;
    void Warn(const std::string& what) const;

    uint64_t m_nFileSize = 0;
    std::vector<uint8_t> m_head;  // the file's first bytes, as far as the extended header reaches
    CodHeader m_header;
};
