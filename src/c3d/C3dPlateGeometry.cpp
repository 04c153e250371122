#include "c3d/C3d.h"
#include "c3d/PlateGeometry.h"

#include "base/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__FAST_MATH__)
#error "Plate angles rely on IEEE division: x/0 is infinite and 0/0 NaN."
#endif

namespace {

// Twelve CORNERS values per platform within a 16-bit element count.
constexpr int kMaxCornerPlate = INT16_MAX / 12;

// X and Y of a platform's four corners, read as CORNERS shows them to three decimals.
struct PlateCorners {
    double x[4] = {};
    double y[4] = {};
};

// False when CORNERS is missing, holds no numbers or lacks one of the eight values.
bool ReadCorners(const CParam* corners, int plate, PlateCorners& c)
{
    if (!corners || plate < 0 || plate > kMaxCornerPlate)
        return false;
    for (int k = 0; k < 4; ++k) {
        const std::string x = CC3d::FormatParamValue(corners, plate * 12 + 3 * k, 3);
        const std::string y = CC3d::FormatParamValue(corners, plate * 12 + 3 * k + 1, 3);
        if (x.empty() || y.empty())
            return false;
        c.x[k] = numfmt::ParseDouble(x);
        c.y[k] = numfmt::ParseDouble(y);
    }
    return true;
}

// The smaller value plus half the distance to the other.
double Mid(double u, double v)
{
    return std::min(u, v) + std::fabs(u - v) * 0.5;
}

// atan of a ratio of absolute differences in degrees: x/0 gives 90, 0/0 NaN.
float AngleOf(double across, double along)
{
    return static_cast<float>(std::atan(across / along) * 180.0 * (1.0 / 3.1415926535));
}

// The centre, and the angle of edge 1-2 against X (A) or of edge 2-3 against Y (B).
bool Geometry(const CC3d& r, int plate, bool angleB, float& cx, float& cy, float& angle)
{
    PlateCorners c;
    if (!ReadCorners(r.GetParam("FORCE_PLATFORM", "CORNERS"), plate, c))
        return false;
    cx = static_cast<float>((Mid(c.x[0], c.x[1]) + Mid(c.x[2], c.x[3])) * 0.5);
    cy = static_cast<float>((Mid(c.y[0], c.y[3]) + Mid(c.y[1], c.y[2])) * 0.5);
    angle = angleB ? AngleOf(std::fabs(c.x[1] - c.x[2]), std::fabs(c.y[1] - c.y[2]))
                   : AngleOf(std::fabs(c.y[0] - c.y[1]), std::fabs(c.x[0] - c.x[1]));
    return true;
}

}  // namespace

bool CC3d::GetPlateGeometryA(int plate, float& cx, float& cy, float& angle) const
{
    return Geometry(*this, plate, false, cx, cy, angle);
}

bool CC3d::GetPlateGeometryB(int plate, float& cx, float& cy, float& angle) const
{
    return Geometry(*this, plate, true, cx, cy, angle);
}

// Corners closer than 10 along an edge mean the plate is turned: the sign then comes
// from the other edge.
int CC3d::GetPlateAxisSign(int plate, int axis) const
{
    const CParam* corners = GetParam("FORCE_PLATFORM", "CORNERS");
    if (!corners || corners->m_nType == -1 || (axis != 0 && axis != 1))
        return 1;
    PlateCorners c;
    if (!ReadCorners(corners, plate, c))
        return 0;
    if (axis == 0) {
        if (std::fabs(c.x[0] - c.x[1]) < 10.0)
            return c.x[0] > c.x[3] ? 1 : -1;
        return c.x[0] > c.x[1] ? 1 : -1;
    }
    if (std::fabs(c.y[1] - c.y[2]) < 10.0)
        return c.y[0] <= c.y[1] ? 1 : -1;
    return c.y[1] > c.y[2] ? 1 : -1;
}

PlateGeometry CC3d::GetPlateGeometry(int plate) const
{
    PlateGeometry g;
    float cx = 0.0f, cy = 0.0f, a = 0.0f, b = 0.0f;
    if (GetPlateGeometryA(plate, cx, cy, a) && GetPlateGeometryB(plate, cx, cy, b)) {
        g.m_fCx = cx;
        g.m_fCy = cy;
        g.m_fAngleA = a;
        g.m_fAngleB = b;
    }
    g.m_nSignX = GetPlateAxisSign(plate, 0);
    g.m_nSignY = GetPlateAxisSign(plate, 1);
    return g;
}
