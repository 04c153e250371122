#include "c3d/C3d.h"
#include "c3d/LowForceMask.h"
#include "c3d/PlateGeometry.h"
#include "export/SampleColumn.h"

#include "base/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

// Every output is worked out sample by sample straight from the reader's buffers, so
// the caller's array of one value per sample is the only one.

namespace {

// Components of a TYPE 2 platform in FORCE_PLATFORM:CHANNEL ...
enum Type2Component { kFx, kFy, kFz, kMx, kMy, kMz };
// ... and of a TYPE 3 platform, with its four horizontal and four vertical load cells.
enum Type3Component { kFx12, kFx34, kFy14, kFy23, kFz1, kFz2, kFz3, kFz4 };

// Below these vertical forces there is no centre of pressure; single precision, as
// the stored outputs have always had them. The smaller one serves the x term of the
// TYPE 2 free moment in files with integer data.
constexpr double kMinForce = 0.0001f;
constexpr double kMinForceIntData = 0.00001f;

// numerator / fz, or 0 where fz is 0 or smaller than minForce in size.
double PerForce(double numerator, double fz, double minForce)
{
    return fz == 0.0 || std::fabs(fz) < minForce ? 0.0 : numerator / fz;
}

// The channel's raw samples less baseline, times its factor; empty outside the file.
SampleColumn ScaledColumn(const CC3d& r, int channel, double baseline)
{
    if (!r.IsAnalogChannel(channel))
        return SampleColumn();
    return ScaledChannelColumn(r, r.m_analog[static_cast<size_t>(channel)].m_pSamples, channel, baseline);
}

// The scaled channels of one platform, and which of them CHANNEL names at all.
struct PlateChannels {
    std::array<SampleColumn, 8> m_columns;
    std::array<bool, 8> m_named{};

    double operator()(int component, uint64_t i) const { return m_columns[component].ValueOrZero(i); }
    bool Has(std::initializer_list<int> components) const
    {
        return std::all_of(components.begin(), components.end(), [&](int k) { return m_named[k]; });
    }
};

// TYPE 2 forces and moments use the ZERO range of 1-based sample numbers, every TYPE 3
// load cell the range of the masks.
PlateChannels ChannelsOf(const CC3d& r, int plate, int count, bool type2)
{
    PlateChannels p;
    for (int k = 0; k < count; ++k) {
        const int channel = r.GetForcePlateChannel(plate, k);
        p.m_named[k] = channel != -1;
        p.m_columns[k] = type2 ? ScaledColumn(r, channel, r.GetAnalogZeroOffset(channel))
                               : r.GetScaledChannel(channel, true);
    }
    return p;
}

// A TYPE 2 platform: three forces and three moments about the transducer origin.
struct Type2Plate {
    PlateChannels ch;
    double zs = 0.0;  // the working surface lies |ORIGIN z| above the origin, plate z down
    bool bRawX = false;
    bool bRawY = false;

    double RawX(uint64_t i, double minForce = kMinForce) const
    {
        return PerForce(-(ch(kMy, i) - zs * ch(kFx, i)), ch(kFz, i), minForce);
    }
    double RawY(uint64_t i) const { return PerForce(ch(kMx, i) + zs * ch(kFy, i), ch(kFz, i), kMinForce); }
};

// The sign of ORIGIN z differs between files of one plate: only its size is trusted.
Type2Plate Type2Of(const CC3d& r, int plate)
{
    Type2Plate p;
    p.ch = ChannelsOf(r, plate, 6, true);
    p.zs = -std::fabs(static_cast<double>(r.GetForcePlateOrigin(plate, 2)));
    p.bRawX = p.ch.Has({kFz, kFx, kFy, kMy});
    p.bRawY = p.ch.Has({kFz, kFx, kFy, kMx});
    return p;
}

// A TYPE 3 platform: load cells at (+-a, +-b) from its centre, ORIGIN (a, b, z).
struct Type3Plate {
    PlateChannels ch;
    bool bOrigin = false;
    double a = 0.0;
    double b = 0.0;
    double zs = 0.0;
    bool bRawX = false;
    bool bRawY = false;

    double Fx(uint64_t i) const { return ch(kFx12, i) + ch(kFx34, i); }
    double Fy(uint64_t i) const { return ch(kFy14, i) + ch(kFy23, i); }
    double Fz(uint64_t i) const { return ch(kFz1, i) + ch(kFz2, i) + ch(kFz3, i) + ch(kFz4, i); }
    double RawX(uint64_t i) const
    {
        const double moment = a * (-ch(kFz1, i) + ch(kFz2, i) + ch(kFz3, i) - ch(kFz4, i));
        return PerForce(-(moment - zs * Fx(i)), Fz(i), kMinForce);
    }
    double RawY(uint64_t i) const
    {
        const double moment = b * (ch(kFz1, i) + ch(kFz2, i) - ch(kFz3, i) - ch(kFz4, i));
        return PerForce(moment + zs * Fy(i), Fz(i), kMinForce);
    }
};

// ORIGIN as text with three decimals, as CORNERS is read; none of the three may be missing.
Type3Plate Type3Of(const CC3d& r, int plate)
{
    Type3Plate p;
    p.ch = ChannelsOf(r, plate, 8, false);
    const CParam* origin = r.GetParam("FORCE_PLATFORM", "ORIGIN");
    double xyz[3] = {};
    p.bOrigin = plate >= 0 && plate <= INT16_MAX / 3;
    for (int k = 0; k < 3 && p.bOrigin; ++k) {
        const std::string text = CC3d::FormatParamValue(origin, plate * 3 + k, 3);
        p.bOrigin = !text.empty();
        xyz[k] = numfmt::ParseDouble(text);
    }
    p.a = xyz[0];
    p.b = xyz[1];
    p.zs = -std::fabs(xyz[2]);
    p.bRawX = p.bOrigin && p.ch.Has({kFz1, kFz2, kFz3, kFz4, kFx12, kFx34});
    p.bRawY = p.bOrigin && p.ch.Has({kFz1, kFz2, kFz3, kFz4, kFy14, kFy23});
    return p;
}

// Writes value(i) for the file's samples and 0 past them; all 0 when the platform
// lacks what the output needs.
template <class Value>
void FillIf(bool computable, uint64_t n, std::span<float> out, Value value)
{
    const uint64_t count = computable ? std::min<uint64_t>(out.size(), n) : 0;
    for (uint64_t i = 0; i < count; ++i)
        out[i] = static_cast<float>(value(i));
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(count), out.end(), 0.0f);
}

// The same with 0 wherever the mask drops the sample.
template <class Value>
void FillMasked(bool computable, CLowForceMask mask, uint64_t n, std::span<float> out, Value value)
{
    FillIf(computable, n, out, [&](uint64_t i) { return mask.Keep(i) ? value(i) : 0.0; });
}

// DX (axis 0) or DY (axis 1): the masked raw centre of pressure turned by the plate's
// angle and placed about its centre.
template <class Plate>
void FillCop(const Plate& p, CLowForceMask mask, const PlateGeometry& g, int axis, uint64_t n,
             std::span<float> out)
{
    const CPlateTurn turn = CPlateTurn::Above2(axis == 0 ? g.m_fAngleA : g.m_fAngleB);
    const float centre = axis == 0 ? g.m_fCx : g.m_fCy;
    const int sign = axis == 0 ? g.m_nSignX : g.m_nSignY;
    FillIf(true, n, out, [&](uint64_t i) {
        const bool keep = mask.Keep(i);
        const double x = keep && p.bRawX ? p.RawX(i) : 0.0;
        const double y = keep && p.bRawY ? p.RawY(i) : 0.0;
        return PlaceOnAxis(centre, sign, axis == 0 ? turn.Rotate(x, y) : turn.Rotate(y, -x));
    });
}

}  // namespace

SampleColumn CC3d::GetScaledChannel(int channel, bool useZero) const
{
    if (!IsAnalogChannel(channel))
        return SampleColumn();
    float baseline = GetAnalogOffset(channel);
    const int64_t n =
        static_cast<int64_t>(std::min<uint64_t>(GetAnalogSampleCount(), m_analog[channel].m_pSamples.Size()));
    int64_t a = 0, b = 0;
    if (useZero && GetZeroRange(a, b) && a >= 0 && a < b && b < n)
        baseline = static_cast<float>(MeanOfSamples(channel, a, b - a));
    return ScaledColumn(*this, channel, baseline);
}

CLowForceMask CC3d::MaskLowForce(int plate) const
{
    const SampleColumn fz = GetScaledChannel(GetForcePlateChannel(plate, kFz), true);
    return CLowForceMask(std::span<const SampleColumn>(&fz, 1), GetAnalogSampleCount());
}

CLowForceMask CC3d::MaskLowForceType3(int plate) const
{
    const PlateChannels ch = ChannelsOf(*this, plate, 8, false);
    if (!ch.Has({kFz1, kFz2, kFz3, kFz4}))
        return CLowForceMask();
    return CLowForceMask(std::span<const SampleColumn>(ch.m_columns).subspan(kFz1, 4), GetAnalogSampleCount());
}

void CC3d::CalcType2RawCopX(int plate, std::span<float> out) const
{
    const Type2Plate p = Type2Of(*this, plate);
    FillMasked(p.bRawX, MaskLowForce(plate), GetAnalogSampleCount(), out, [&](uint64_t i) { return p.RawX(i); });
}

void CC3d::CalcType2RawCopY(int plate, std::span<float> out) const
{
    const Type2Plate p = Type2Of(*this, plate);
    FillMasked(p.bRawY, MaskLowForce(plate), GetAnalogSampleCount(), out, [&](uint64_t i) { return p.RawY(i); });
}

void CC3d::CalcType3RawCopX(int plate, std::span<float> out) const
{
    const Type3Plate p = Type3Of(*this, plate);
    FillMasked(p.bRawX, MaskLowForceType3(plate), GetAnalogSampleCount(), out, [&](uint64_t i) { return p.RawX(i); });
}

void CC3d::CalcType3RawCopY(int plate, std::span<float> out) const
{
    const Type3Plate p = Type3Of(*this, plate);
    FillMasked(p.bRawY, MaskLowForceType3(plate), GetAnalogSampleCount(), out, [&](uint64_t i) { return p.RawY(i); });
}

void CC3d::CalcType2Fx(int plate, std::span<float> out) const
{
    const PlateChannels ch = ChannelsOf(*this, plate, 6, true);
    const CPlateTurn turn = CPlateTurn::AtLeast2(GetPlateGeometry(plate).m_fAngleA);
    FillIf(ch.Has({kFx}), GetAnalogSampleCount(), out, [&](uint64_t i) { return turn.Rotate(ch(kFx, i), ch(kFy, i)); });
}

void CC3d::CalcType2Fy(int plate, std::span<float> out) const
{
    const PlateChannels ch = ChannelsOf(*this, plate, 6, true);
    const CPlateTurn turn = CPlateTurn::AtLeast2(GetPlateGeometry(plate).m_fAngleB);
    FillIf(ch.Has({kFy}), GetAnalogSampleCount(), out, [&](uint64_t i) { return turn.Rotate(ch(kFy, i), -ch(kFx, i)); });
}

void CC3d::CalcType2Fz(int plate, std::span<float> out) const
{
    const PlateChannels ch = ChannelsOf(*this, plate, 6, true);
    FillIf(ch.Has({kFz}), GetAnalogSampleCount(), out, [&](uint64_t i) { return ch(kFz, i); });
}

void CC3d::CalcType2CopX(int plate, std::span<float> out) const
{
    FillCop(Type2Of(*this, plate), MaskLowForce(plate), GetPlateGeometry(plate), 0, GetAnalogSampleCount(), out);
}

void CC3d::CalcType2CopY(int plate, std::span<float> out) const
{
    FillCop(Type2Of(*this, plate), MaskLowForce(plate), GetPlateGeometry(plate), 1, GetAnalogSampleCount(), out);
}

// The free moment about the centre of pressure, in the platform's own axes.
void CC3d::CalcType2Tz(int plate, std::span<float> out) const
{
    const Type2Plate p = Type2Of(*this, plate);
    const double minForceX = m_bIntFormat ? kMinForceIntData : kMinForce;
    const bool computable = p.ch.Has({kFx, kFy, kFz, kMx, kMy, kMz});
    FillMasked(computable, MaskLowForce(plate), GetAnalogSampleCount(), out, [&](uint64_t i) {
        return p.ch(kMz, i) + p.RawY(i) * p.ch(kFx, i) - p.RawX(i, minForceX) * p.ch(kFy, i);
    });
}

// Without both cells of the other axis the cross term is left out.
void CC3d::CalcType3Fx(int plate, std::span<float> out) const
{
    const Type3Plate p = Type3Of(*this, plate);
    const bool cross = p.ch.Has({kFy14, kFy23});
    const CPlateTurn turn = CPlateTurn::AtLeast2(GetPlateGeometry(plate).m_fAngleA);
    FillIf(p.ch.Has({kFx12, kFx34}), GetAnalogSampleCount(), out,
           [&](uint64_t i) { return turn.Rotate(p.Fx(i), cross ? p.Fy(i) : 0.0); });
}

void CC3d::CalcType3Fy(int plate, std::span<float> out) const
{
    const Type3Plate p = Type3Of(*this, plate);
    const bool cross = p.ch.Has({kFx12, kFx34});
    const CPlateTurn turn = CPlateTurn::AtLeast2(GetPlateGeometry(plate).m_fAngleB);
    FillIf(p.ch.Has({kFy14, kFy23}), GetAnalogSampleCount(), out,
           [&](uint64_t i) { return turn.Rotate(p.Fy(i), cross ? -p.Fx(i) : 0.0); });
}

void CC3d::CalcType3Fz(int plate, std::span<float> out) const
{
    const Type3Plate p = Type3Of(*this, plate);
    FillIf(p.ch.Has({kFz1, kFz2, kFz3, kFz4}), GetAnalogSampleCount(), out, [&](uint64_t i) { return p.Fz(i); });
}

void CC3d::CalcType3CopX(int plate, std::span<float> out) const
{
    FillCop(Type3Of(*this, plate), MaskLowForceType3(plate), GetPlateGeometry(plate), 0, GetAnalogSampleCount(), out);
}

void CC3d::CalcType3CopY(int plate, std::span<float> out) const
{
    FillCop(Type3Of(*this, plate), MaskLowForceType3(plate), GetPlateGeometry(plate), 1, GetAnalogSampleCount(), out);
}

// The moment of the horizontal cells about the centre, less that of the forces at the
// (masked) centre of pressure.
void CC3d::CalcType3Tz(int plate, std::span<float> out) const
{
    const Type3Plate p = Type3Of(*this, plate);
    const bool computable = p.bOrigin && p.ch.Has({kFx12, kFx34, kFy14, kFy23});
    FillMasked(computable, MaskLowForceType3(plate), GetAnalogSampleCount(), out, [&](uint64_t i) {
        const PlateChannels& c = p.ch;
        const double x = p.bRawX ? p.RawX(i) : 0.0;
        const double y = p.bRawY ? p.RawY(i) : 0.0;
        return p.b * (c(kFx34, i) - c(kFx12, i)) + p.a * (c(kFy14, i) - c(kFy23, i)) - x * p.Fy(i) + y * p.Fx(i);
    });
}
