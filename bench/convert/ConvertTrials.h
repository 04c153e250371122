#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The generated input files of the conversion bench: a C3D file of each size and one
// large file of each analog format, its samples varying from frame to frame and channel
// to channel as recorded signals do.
struct ConvertTrial {
    std::string m_strName;       // "c3d 200 MB", "adc 1500 ch"
    std::string m_strFile;       // file name in the bench directory
    uint64_t m_nSampleBytes = 0;  // bytes of the samples a reader holds for it
    bool (*m_pWrite)(const std::string& path) = nullptr;
};

const std::vector<ConvertTrial>& ConvertTrials();
