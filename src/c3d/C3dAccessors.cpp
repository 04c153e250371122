#include "c3d/C3d.h"

#include "base/NumberFormat.h"
#include "base/SafeMath.h"

#include <algorithm>
#include <cmath>

namespace {

bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z')
            x = static_cast<unsigned char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<unsigned char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

// Element index as a number (a byte read signed), or fallback when the parameter is
// missing, holds characters, is of another type or has too few elements.
float ElementOr(const CParam* param, int index, float fallback)
{
    if (!param || !param->HasCell(index))
        return fallback;
    return static_cast<float>(param->GetSignedValue(index));
}

}  // namespace

int CC3d::FindParameter(const std::string& group, const std::string& name) const
{
    const int groups = std::min<int>(m_nGroups, static_cast<int>(m_groups.size()));
    const int params = std::min<int>(m_nParams, static_cast<int>(m_params.size()));
    for (int g = 0; g < groups; ++g) {
        if (!SameNameIgnoringCase(m_groups[g].m_strName, group))
            continue;
        const int number = std::abs(m_groups[g].m_nNumber);
        for (int p = 0; p < params; ++p)
            if (m_params[p].m_nGroup == number && SameNameIgnoringCase(m_params[p].m_strName, name))
                return p;
        return -1;
    }
    return -1;
}

const CParam* CC3d::GetParam(const std::string& group, const std::string& name) const
{
    const int index = FindParameter(group, name);
    return index < 0 ? nullptr : &m_params[index];
}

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

float CC3d::GetResidual(int point, int frame) const
{
    const int16_t w = GetW(point, frame);
    if (w < 0)
        return -1.0f;
    return static_cast<float>(w & 0xFF) * std::fabs(m_fResidualScale);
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

float CC3d::GetAnalogScale(int channel) const
{
    return ElementOr(GetParam("ANALOG", "SCALE"), channel, 1.0f);
}

float CC3d::GetAnalogOffset(int channel) const
{
    return ElementOr(GetParam("ANALOG", "OFFSET"), channel, 2048.0f);
}

float CC3d::GetGeneralScale() const
{
    return ElementOr(GetParam("ANALOG", "GEN_SCALE"), 0, 1.0f);
}

bool CC3d::IsAnalogChannel(int channel) const
{
    return channel >= 0 && channel < static_cast<int>(m_analog.size());
}

uint64_t CC3d::GetAnalogSampleCount() const
{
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

std::string CC3d::FormatParamValue(const CParam* param, int index, int decimals)
{
    if (!param || !param->HasCell(index))
        return std::string();
    switch (param->m_nType) {
    case 1: return numfmt::Int(param->m_pValues[index] & 0xFFu);
    case 2: return numfmt::Int(param->WordAt(index));
    default: return numfmt::Fixed(param->RealAt(index), std::clamp(decimals, 0, 255));
    }
}
