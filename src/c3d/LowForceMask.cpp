#include "c3d/LowForceMask.h"

#include <algorithm>
#include <cmath>

CLowForceMask::CLowForceMask(std::span<const SampleColumn> parts, uint64_t n)
{
    m_nParts = std::min(parts.size(), m_parts.size());
    std::copy_n(parts.begin(), m_nParts, m_parts.begin());
    double peak = 0.0;
    for (uint64_t i = 0; i < n; ++i)
        peak = std::max(peak, std::fabs(Force(i)));
    // 30 % in single precision, as the stored outputs have always had it: a force of
    // exactly 300 passes under a peak of 1000.
    m_dThreshold = 0.3f * static_cast<float>(peak);
}

double CLowForceMask::Force(uint64_t i) const
{
    double force = 0.0;
    for (size_t k = 0; k < m_nParts; ++k)
        force += m_parts[k].ValueOrZero(i);
    return force;
}

bool CLowForceMask::Keep(uint64_t i)
{
    const bool high = m_nParts == 0 || !(std::fabs(Force(i)) < m_dThreshold);
    m_nRun = high ? std::min(m_nRun + 1, kSpan) : 0;
    const bool keep = m_nRun >= m_nNeeded;
    m_nNeeded = std::min(m_nNeeded + 1, kSpan);
    return keep;
}
