#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Builds ADC files: records of a 10-byte header (channel count, 0, samples per video
// frame, variant, 0) and one little-endian sample per channel, RSX records followed by
// padding. Every sample is distinct (Sample) so a misplaced value shows.
struct CAdcFixture {
    int16_t nVariant = 0;          // 0 VMS, 1 RSX; any word
    int16_t nChannels = 3;
    int16_t nSamplesPerFrame = 4;
    uint32_t nRecords = 100;
    uint32_t nPadding = 0;         // bytes after every record
    int64_t nFillerAfter = -1;     // record (from 0) followed by filler; -1 none
    uint32_t nFillerBytes = 0;
    uint8_t nFillerValue = 0xEE;
    uint32_t nCutLast = 0;         // bytes cut from the end of the file
    int64_t nWord0ChangedAt = -1;  // record (from 0) whose word 0 is changed; -1 none
    int16_t nChangedWord0 = 0x7ABC;
    // The samples to write instead of Sample's.
    std::function<int16_t(uint32_t record, int channel)> fnSample = nullptr;

    // The sample of channel c in record r.
    static int16_t Sample(uint32_t record, int channel);

    std::vector<uint8_t> Build() const;
    bool Write(const std::string& path) const;
};

