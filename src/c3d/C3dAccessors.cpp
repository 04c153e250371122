#include "c3d/C3d.h"

#include "base/NumberFormat.h"
#include "base/SafeMath.h"

#include <algorithm>
#include <cmath>

int16_t CC3d::GetW(int point, int frame) const
{
    if (point < 0 || point >= static_cast<int>(m_points.size()) || frame < 0)
        return -1;
    const CSampleBuffer& samples = m_points[point].m_pSamples;
    const size_t index = size_t(frame) * 4 + 3;
    if (index >= samples.Size())
        return -1;
    if (samples.IsInt())
        return samples.Ints()[index];
    return static_cast<int16_t>(safemath::TruncToWord(samples.Reals()[index]));
}

float CC3d::GetCameraMask(int point, int frame, std::string& mask) const
{
    const int16_t w = GetW(point, frame);
    mask.assign(7, '0');
    if (w < 0)
        return -1.0f;
    for (int i = 0; i < 7; ++i)
        if (w & (1 << (8 + i)))
            mask[i] = '1';
    return static_cast<float>(w & 0xFF) * std::fabs(m_fResidualScale);
}

bool CC3d::IsAnalogChannel(int channel) const
{
    return channel >= 0 && channel < static_cast<int>(m_analog.size());
}

// A file with no analog channel holds no samples, whatever its header says per frame:
// only the channels' words were checked against the file's size.
uint64_t CC3d::GetAnalogSampleCount() const
{
    if (m_analog.empty())
        return 0;
    return uint64_t{GetFrameCount()} * m_nAnalogSamples;
}

// The two elements of FORCE_PLATFORM:ZERO as whole numbers; false unless both exist.
bool CC3d::GetZeroRange(int64_t& first, int64_t& second) const
{
    const CParam* zero = GetParam("FORCE_PLATFORM", "ZERO");
    const std::string a = FormatParamValue(zero, 0, 0);
    const std::string b = FormatParamValue(zero, 1, 0);
    if (a.empty() || b.empty())
        return false;
    first = numfmt::ParseInt(a);
    second = numfmt::ParseInt(b);
    return true;
}

// Mean of count raw samples from first on, summed in double; the caller checks the range.
double CC3d::MeanOfSamples(int channel, int64_t first, int64_t count) const
{
    const CSampleBuffer& samples = m_analog[channel].m_pSamples;
    double sum = 0.0;
    for (int64_t i = first; i < first + count; ++i)
        sum += samples.At(static_cast<size_t>(i));
    return sum / static_cast<double>(count);
}

// FORCE_PLATFORM:ZERO holds 1-based sample numbers, both ends included.
float CC3d::GetAnalogZeroOffset(int channel) const
{
    const float offset = GetAnalogOffset(channel);
    int64_t a = 0, b = 0;
    if (!IsAnalogChannel(channel) || !GetZeroRange(a, b))
        return offset;
    --a;
    --b;
    const int64_t n =
        static_cast<int64_t>(std::min<uint64_t>(GetAnalogSampleCount(), m_analog[channel].m_pSamples.Size()));
    if (!(a < b && a >= 0 && b < n))
        return offset;
    return static_cast<float>(MeanOfSamples(channel, a, b - a + 1));
}
