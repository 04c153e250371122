#pragma once
#include <cmath>

// Where a force platform lies in the laboratory, from its CORNERS: the centre, the
// angles A (edge 1-2 against X) and B (edge 2-3 against Y) in degrees, and the sign of
// each plate axis along the laboratory's. Equal corners leave an angle NaN, which no
// rotation test accepts.
struct PlateGeometry {
    float m_fCx = 0.0f;
    float m_fCy = 0.0f;
    float m_fAngleA = 0.0f;
    float m_fAngleB = 0.0f;
    int m_nSignX = 1;
    int m_nSignY = 1;
};

// A rotation by a plate angle, or none: Rotate(u, v) = u cos + v sin, or u unchanged.
class CPlateTurn {
public:
    // Turned when the angle is at least 2 degrees (the forces FX and FY).
    static CPlateTurn AtLeast2(float degrees) { return CPlateTurn(degrees >= 2.0f, degrees); }
    // Turned when the angle is above 2 degrees (the placed centre of pressure).
    static CPlateTurn Above2(float degrees) { return CPlateTurn(degrees > 2.0f, degrees); }

    double Rotate(double u, double v) const { return m_bTurned ? u * m_dCos + v * m_dSin : u; }

private:
    CPlateTurn(bool turned, float degrees) : m_bTurned(turned)
    {
        if (!turned)
            return;
        // Degrees to radians as the stored outputs have always had it: 1/180 in single
        // precision, then pi to ten decimals.
        const double radians = static_cast<double>(degrees) * static_cast<double>(static_cast<float>(1.0 / 180.0)) *
                               3.1415926535;
        m_dCos = std::cos(radians);
        m_dSin = std::sin(radians);
    }

    bool m_bTurned;
    double m_dCos = 1.0;
    double m_dSin = 0.0;
};

// A plate coordinate placed in the laboratory by the axis sign: c + v, c - v, or v
// alone for sign 0.
inline double PlaceOnAxis(float centre, int sign, double v)
{
    return sign > 0 ? centre + v : sign < 0 ? centre - v : v;
}
