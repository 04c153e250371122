#pragma once
#include <cstdint>
#include <vector>

class CFileSource;

// The frame count of an ADC file is 16 bits wide: records past this many stay unread.
constexpr uint32_t kMaxAdcFrames = 65535;

// Where the records of an ADC file lie. Every record holds a 10-byte header of five
// little-endian words and one 16-bit sample per channel; RSX files pad every record
// alike and may hold filler between records.
struct AdcLayout {
    uint8_t m_nVariant = 0;           // word 3 of the first record: 0 VMS, 1 RSX
    int16_t m_nChannels = 0;          // word 0: the same in every record
    int16_t m_nSamplesPerFrame = 0;   // word 2: analog samples per video frame
    uint64_t m_nRecordSize = 0;       // header, samples and padding
    std::vector<uint64_t> m_records;  // where each record's samples begin, in file order
    bool m_bMoreRecords = false;      // a record beyond kMaxAdcFrames was found
    int m_nReadError = 0;             // the errno of a read that failed during the walk, or 0
};

enum class AdcScanResult { Ok, UnknownType, UnknownRsxRecordSize };

// Reads the first header and walks the file from record to record: VMS records back to
// back until one does not begin with the channel count, RSX records with their padding,
// skipping filler a byte at a time. A negative channel count or a file too short for a
// header is an unknown type. A failed read ends the walk and is kept in m_nReadError.
AdcScanResult ScanAdcFile(CFileSource& file, AdcLayout& layout);

// Reads the samples of the records into channel c's buffer dest[c] at the record's
// index, up to the first record whose samples are not all in the file; returns how many
// records were read whole, error the errno of a failed read (of the walk's first) or 0.
// The samples of the records after them are left as they were.
uint32_t ReadAdcSamples(CFileSource& file, const AdcLayout& layout, const std::vector<int16_t*>& dest, int& error);
