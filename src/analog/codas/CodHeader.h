#pragma once
#include <cstdint>

class CByteReader;

// Where the two header layouts of a CODAS file put the marker word and the samples.
struct CodLayout {
    uint64_t m_nMarkerAt;
    uint64_t m_nDataStart;
};
constexpr CodLayout kCodStandardLayout{1154, 1156};
constexpr CodLayout kCodExtendedLayout{5294, 5296};
constexpr uint16_t kCodMarkerWord = 0x8001;

// Channel records: 36 bytes each from byte 110, scale and intercept at bytes 8 and 16.
constexpr uint64_t kCodChannelRecordsAt = 110;
constexpr uint64_t kCodChannelRecordSize = 36;

// The header fields the reader uses, as stored.
struct CodHeader {
    int m_nChannels = 0;
    uint32_t m_nNumerator = 0;  // sum of the two parts of the rate numerator
    double m_dInterval = 0.0;   // byte 28: seconds between two samples of one channel
    uint32_t m_nByteCount = 0;  // byte 8: data bytes the header announces
    uint32_t m_nStartTime = 0;  // byte 36: seconds
    uint32_t m_nEndTime = 0;    // byte 40: seconds
};

// Decodes bytes 0 to 43; the reader must hold them.
CodHeader DecodeCodHeader(CByteReader& in, bool bExtended);

// The sampling rate per channel: 1 / interval when the header holds an interval, else
// numerator / channels. False for a header whose rate cannot be had: no interval and a
// numerator of 0, or an interval that is not a finite positive number whose rate is a
// positive float.
// With no interval and no channels the rate is 0 (the channel test refuses the file).
bool CodSamplingRate(const CodHeader& header, float& rate);

// Frames announced by the header and frames the file holds after the data start.
uint64_t CodAnnouncedFrames(const CodHeader& header);
uint64_t CodFramesPresent(const CodHeader& header, uint64_t fileSize, uint64_t dataStart);

// Record bytes 8 to 23: value = sample x slope + intercept.
struct CodChannelLine {
    double m_dSlope = 0.0;
    double m_dIntercept = 0.0;
};
CodChannelLine DecodeCodChannelLine(CByteReader& in, uint64_t recordAt);

// A channel record's value = sample x m + b as the reader's scale and offset, so that
// (sample - offset) x scale gives it back. False, outputs untouched, when m or b is not
// finite, m rounds to 0, or either result does not fit a float.
bool CodChannelScale(double m, double b, float& scale, float& offset);

// True when the header holds an interval and the recording time the interval gives for the announced frames and the
// time stamps' span differ by more than 2 s and by more than 5 %; both stamps must be
// set and in order. seconds gets the recording time.
bool CodStampsDisagree(const CodHeader& header, double& seconds);
