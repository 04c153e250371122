#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CVad;

// The header block and the parameter section of the C3D file a VAD reader's data
// makes, laid out in memory: block counts and the data start are known before a byte
// reaches the file, and a layout the format cannot carry is refused up front.
struct VadC3dHead {
    uint32_t m_nSamplesPerFrame = 0;  // R: analog samples per video frame
    uint32_t m_nFrames = 0;           // video frames written: samples per channel / R
    uint16_t m_nDataStart = 0;        // first block of the data section
    std::vector<uint8_t> m_bytes;     // blocks 1 to m_nDataStart - 1

    static constexpr std::size_t kBlock = 512;
};

// False with the reason ("no whole analog sample per video frame", ...) when the
// reader's data cannot be written as C3D.
bool BuildVadC3dHead(const CVad& vad, VadC3dHead& head, std::string& reason);
