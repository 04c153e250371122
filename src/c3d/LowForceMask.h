#pragma once
#include "export/SampleColumn.h"

#include <array>
#include <cstdint>
#include <span>

// Drops the samples taken while a platform's vertical force is low: a sample is kept
// only when |F| has been at or above 30 % of its peak over the file for the sample
// itself and the five before it. Asked sample by sample, in order, it reads the force
// straight from the channels and keeps nothing per sample.
class CLowForceMask {
public:
    // Keeps every sample.
    CLowForceMask() = default;
    // The vertical force is the sum of up to four scaled channels over n samples.
    CLowForceMask(std::span<const SampleColumn> parts, uint64_t n);

    // For i = 0, 1, 2, ... in turn: true when sample i is kept.
    bool Keep(uint64_t i);

private:
    static constexpr int kSpan = 6;  // the sample and the five before it

    double Force(uint64_t i) const;

    std::array<SampleColumn, 4> m_parts;
    size_t m_nParts = 0;
    double m_dThreshold = 0.0;
    int m_nRun = 0;     // samples at or above the threshold up to the last one asked
    int m_nNeeded = 1;  // of those, needed for the next sample
};
