#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// Scale line of one channel record: value = sample x slope + intercept.
struct CodasLine {
    double m_dSlope = 1.0;
    double m_dIntercept = 0.0;
};

// Builds the bytes of a CODAS file. Every channel record that fits before the marker
// word gets its line (slope 1, intercept 0 unless m_lines says otherwise); the data
// words follow the header as given, the byte count announces them unless set.
struct CodasFixture {
    bool m_bExtended = false;
    uint16_t m_nWord0 = 0;
    uint16_t m_nWord1 = 0;
    double m_dInterval = 0.0;
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;
    std::optional<uint32_t> m_nByteCount;
    std::vector<CodasLine> m_lines;  // from channel 1; missing ones are slope 1, intercept 0
    std::vector<uint16_t> m_words;   // frames of interleaved channel words
    bool m_bBothMarkers = false;     // the other layout's marker too, over the data if need be
    std::vector<uint8_t> m_trailer;  // bytes after the data
    std::optional<size_t> m_nCut;    // keep only this many bytes

    // Channels and rate numerator in word 0 and word 1 of either layout: the numerator's
    // first part is 0, its second part the whole numerator.
    CodasFixture& Channels(int channels, uint16_t numerator);
    // frames x channels distinct words: word of frame f, channel j = ((f * 7 + j * 3) % 8000 - 4000) << 2.
    CodasFixture& Frames(uint32_t frames);
    int ChannelCount() const;

    std::vector<uint8_t> Bytes() const;
};

// The sample the reader keeps for frame f (from 0) and channel j of Frames().
int16_t CodasFrameSample(uint32_t frame, int channel);
