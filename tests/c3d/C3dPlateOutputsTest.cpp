#include "PlateFile.h"

#include "c3d/PlateGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace plate_file;

namespace {

using Calc = void (CC3d::*)(int, std::span<float>) const;

// The outputs of one platform type, in the order FX, FY, FZ, raw x, raw y, DX, DY, TZ.
const Calc kType2[] = {&CC3d::CalcType2Fx,      &CC3d::CalcType2Fy,      &CC3d::CalcType2Fz,
                       &CC3d::CalcType2RawCopX, &CC3d::CalcType2RawCopY, &CC3d::CalcType2CopX,
                       &CC3d::CalcType2CopY,    &CC3d::CalcType2Tz};
const Calc kType3[] = {&CC3d::CalcType3Fx,      &CC3d::CalcType3Fy,      &CC3d::CalcType3Fz,
                       &CC3d::CalcType3RawCopX, &CC3d::CalcType3RawCopY, &CC3d::CalcType3CopX,
                       &CC3d::CalcType3CopY,    &CC3d::CalcType3Tz};
const char* const kOutputNames[] = {"FX", "FY", "FZ", "raw x", "raw y", "DX", "DY", "TZ"};
enum { kFX, kFY, kFZ, kRawX, kRawY, kDX, kDY, kTZ };

const Calc* OutputsOf(int type)
{
    return type == 3 ? kType3 : kType2;
}

// Fx 100, Fy 50, Fz -800, Mx 16000, My -24000, Mz 2000.
const std::vector<double> kType2Values = {100, 50, -800, 16000, -24000, 2000};
// fx12 60, fx34 40, fy14 30, fy23 20, fz1..4 -300 -200 -100 -200: the same resultants.
const std::vector<double> kType3Values = {60, 40, 30, 20, -300, -200, -100, -200};
const std::vector<float> kTurned90 = {450, 450, 0, 450, -50, 0, 50, -50, 0, 50, 450, 0};

struct HandCase {
    const char* name;
    PlateSetup setup;
    double expected[8];  // FX, FY, FZ, raw x, raw y, DX, DY, TZ
};

// Worked out by hand from the platform's equations, with the surface 40 below the
// transducer origin in plate axes whichever sign ORIGIN z has.
TEST(C3dPlateOutputs, HandFixturesGiveTheWorkedOutValues)
{
    const HandCase cases[] = {
        {"Type2", PlateSetup(), {100, 50, -800, -25, -17.5, 225, 217.5, 1500}},
        {"Type2OriginZPositive", PlateSetup().Origin({0, 0, 40}), {100, 50, -800, -25, -17.5, 225, 217.5, 1500}},
        {"Type2Turned90", PlateSetup().Corners(kTurned90), {50, -100, -800, -25, -17.5, 232.5, 175, 1500}},
        {"Type3", PlateSetup().Type(3).Origin({200, 300, -40}), {100, 50, -800, 55, 77.5, 305, 122.5, 1000}},
        {"Type3OriginZPositive", PlateSetup().Type(3).Origin({200, 300, 40}), {100, 50, -800, 55, 77.5, 305, 122.5, 1000}},
    };
    for (const HandCase& c : cases) {
        CPlateFile file(c.setup, Constant(c.setup.type == 3 ? kType3Values : kType2Values));
        for (int k = 0; k < 8; ++k)
            ExpectAll(file.Out(OutputsOf(c.setup.type)[k]), c.expected[k], 1e-3,
                      std::string(c.name) + " " + kOutputNames[k]);
    }
}

struct ThresholdCase {
    const char* name;
    std::vector<float> corners;
    double fx;  // Fx 100 and Fy 50 turned by A when A >= 2
    double dx;  // raw x -25 and raw y -17.5 turned by A when A > 2, then placed
};

TEST(C3dPlateOutputs, ForcesTurnFromTwoDegreesAndTheCentreOfPressureAboveThem)
{
    const ThresholdCase cases[] = {
        {"A1.9", {1000, 33.173f, 0, 0, 0, 0, 0, 400, 0, 1000, 400, 0}, 100, 475},
        // atan(822 / 23539) is 2 degrees to single precision.
        {"A2.0", {23539, 822, 0, 0, 0, 0, 0, 400, 0, 23539, 400, 0}, 101.684058, 11744.5},
        {"A2.1", {1000, 36.668f, 0, 0, 0, 0, 0, 400, 0, 1000, 400, 0}, 101.765009, 474.375531},
        {"Corners1And2Equal", {0, 0, 0, 0, 0, 0, 0, 400, 0, 500, 400, 0}, 100, 150},
        {"X1EqualsX2", {0, 500, 0, 0, 0, 0, 400, 0, 0, 400, 500, 0}, 50, 217.5},
    };
    for (const ThresholdCase& c : cases) {
        CPlateFile file(PlateSetup().Corners(c.corners), Constant(kType2Values));
        ExpectAll(file.Out(&CC3d::CalcType2Fx), c.fx, 1e-3, std::string(c.name) + " FX");
        ExpectAll(file.Out(&CC3d::CalcType2RawCopX), -25, 1e-3, std::string(c.name) + " raw x");
        ExpectAll(file.Out(&CC3d::CalcType2CopX), c.dx, 2e-3, std::string(c.name) + " DX");
    }
    // The angles behind the cases: exactly 2 is a single-precision 2, 0/0 no angle at all.
    const std::pair<std::vector<float>, float> angles[] = {
        {cases[1].corners, 2.0f}, {cases[3].corners, NAN}, {cases[4].corners, 90.0f}};
    for (const auto& [corners, expected] : angles) {
        CPlateFile file(PlateSetup().Corners(corners), Constant(kType2Values));
        float cx = 0, cy = 0, a = 0;
        ASSERT_TRUE(file->GetPlateGeometryA(0, cx, cy, a));
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(a)) << a;
        else
            EXPECT_EQ(a, expected);
    }
}

struct SignCase {
    const char* name;
    std::vector<float> corners;
    std::function<void(CC3dFixture&)> more;
    int signX;
    int signY;
};

TEST(C3dPlateOutputs, AxisSignsFollowTheCornerOrder)
{
    const SignCase cases[] = {
        {"Unturned", {500, 0, 0, 0, 0, 0, 0, 400, 0, 500, 400, 0}, nullptr, 1, -1},
        {"Mirrored", {0, 400, 0, 500, 400, 0, 500, 0, 0, 0, 0, 0}, nullptr, -1, 1},
        // X1 500 and X2 495 lie closer than 10: X1 is compared with X4 instead.
        {"X1X2CloseX4Below", {500, 0, 0, 495, 400, 0, 0, 400, 0, 5, 0, 0}, nullptr, 1, 1},
        {"X1X2CloseX4Above", {500, 400, 0, 495, 0, 0, 1000, 0, 0, 1005, 400, 0}, nullptr, -1, -1},
    };
    for (const SignCase& c : cases) {
        CPlateFile file(PlateSetup().Corners(c.corners), Constant(kType2Values));
        EXPECT_EQ(file->GetPlateAxisSign(0, 0), c.signX) << c.name;
        EXPECT_EQ(file->GetPlateAxisSign(0, 1), c.signY) << c.name;
        EXPECT_EQ(file->GetPlateAxisSign(0, 2), 1) << c.name;
    }
}

// CORNERS that cannot be read leave the plate unturned about (0, 0): FX and FY as
// measured, DX and DY the raw centre of pressure, even for corners of a turned plate.
// Only numeric CORNERS with a value missing give the axis sign 0.
TEST(C3dPlateOutputs, UnreadableCornersGiveCentreZeroAndNoRotation)
{
    std::vector<float> shortTurned = kTurned90;
    shortTurned.resize(10);  // no Y of corner 4
    const SignCase cases[] = {
        {"NoCorners", {}, nullptr, 1, 1},
        {"Y4Missing", shortTurned, nullptr, 0, 0},
        {"CharacterCorners", {},
         [](CC3dFixture& f) { f.AddChars(3, "CORNERS", {3, 12}, std::vector<std::string>(12, "450")); }, 1, 1},
        {"CornersWithoutValues", {},
         [](CC3dFixture& f) { f.AddRaw(3, "CORNERS", 3, {12}, std::vector<uint8_t>(36, 0)); }, 0, 0},
    };
    for (const SignCase& c : cases) {
        CPlateFile file(PlateSetup().Corners(c.corners).More(c.more), Constant(kType2Values));
        EXPECT_EQ(file->GetPlateAxisSign(0, 0), c.signX) << c.name;
        EXPECT_EQ(file->GetPlateAxisSign(0, 1), c.signY) << c.name;
        float cx = 7, cy = 7, a = 7;
        EXPECT_FALSE(file->GetPlateGeometryA(0, cx, cy, a)) << c.name;
        EXPECT_FALSE(file->GetPlateGeometryB(0, cx, cy, a)) << c.name;
        EXPECT_EQ(cx + cy + a, 21.0f) << c.name;
        const double expected[8] = {100, 50, -800, -25, -17.5, -25, -17.5, 1500};
        for (int k = 0; k < 8; ++k)
            ExpectAll(file.Out(kType2[k]), expected[k], 1e-3, std::string(c.name) + " " + kOutputNames[k]);
    }
}

struct ZeroCase {
    const char* name;
    int type;
    std::vector<int16_t> zero;
    double fx;
    double fz;
};

// Samples 0 .. 9 of every channel rise by 10 a sample over its level: ZERO (1, 10) takes
// samples 0 .. 9 (mean level + 45) for TYPE 2, samples 1 .. 9 (level + 50) for TYPE 3.
TEST(C3dPlateOutputs, BaselinesOverTheZeroRange)
{
    const ZeroCase cases[] = {
        {"Type2OneToTen", 2, {1, 10}, 100 - 145, -800 - (-755)},
        {"Type2TenToTen", 2, {10, 10}, 100, -800},
        {"Type2None", 2, {}, 100, -800},
        {"Type3OneToTen", 3, {1, 10}, -100, -200},
        {"Type3TenToTen", 3, {10, 10}, 100, -800},
        {"Type3None", 3, {}, 100, -800},
    };
    for (const ZeroCase& c : cases) {
        const std::vector<double> level = c.type == 3 ? kType3Values : kType2Values;
        CPlateFile file(PlateSetup().Type(c.type).Zero(c.zero), [&](uint32_t s, int ch) {
            return (ch < static_cast<int>(level.size()) ? level[ch] : 0.0) + (s < 10 ? 10.0 * s : 0.0);
        });
        EXPECT_FLOAT_EQ(file.Out(OutputsOf(c.type)[kFX])[50], c.fx) << c.name;
        EXPECT_FLOAT_EQ(file.Out(OutputsOf(c.type)[kFZ])[50], c.fz) << c.name;
    }
}

// The vertical force steps from 0 to 1000 at sample 100 and falls to exactly 300, 30 %
// of its peak, at sample 150: a sample counts once it and the five before it are loaded.
TEST(C3dPlateOutputs, LowForceMaskDropsTheFiveSamplesAfterALoadStep)
{
    for (int type : {2, 3}) {
        const std::vector<double> level = type == 3 ? kType3Values : kType2Values;
        CPlateFile file(PlateSetup().Type(type).Origin({200, 300, -40}), [&](uint32_t s, int ch) {
            const double fz = s < 100 ? 0.0 : s < 150 ? -1000.0 : -300.0;
            if (type == 2)
                return ch == 2 ? fz : ch < 6 ? level[ch] : 0.0;
            return ch >= 4 && ch < 8 ? fz / 4 : ch < 4 ? level[ch] : 0.0;
        });
        for (int k : {kRawX, kRawY, kDX, kTZ}) {
            const std::vector<float> out = file.Out(OutputsOf(type)[k]);
            const float unloaded = k == kDX ? 250.0f : 0.0f;  // the centre
            for (uint32_t i = 0; i < kN; ++i)
                EXPECT_EQ(out[i] == unloaded, i <= 104) << "TYPE " << type << " " << kOutputNames[k] << " " << i;
        }
        EXPECT_EQ(file.Out(OutputsOf(type)[kFZ])[102], -1000.0f);  // forces are never masked
    }
}

struct ChannelCase {
    const char* name;
    std::vector<int16_t> channels;
    double expected[8];
};

// A component CHANNEL does not give (-1) leaves the outputs that need it all 0; one
// that names no channel of the file reads as a channel of zeros.
TEST(C3dPlateOutputs, MissingChannelsAndChannelsOutsideTheFile)
{
    const ChannelCase cases[] = {
        {"MzMissing", {1, 2, 3, 4, 5}, {100, 50, -800, -25, -17.5, 225, 217.5, 0}},
        {"MzOutsideTheFile", {1, 2, 3, 4, 5, 99}, {100, 50, -800, -25, -17.5, 225, 217.5, -500}},
        {"FzMissing", {1, 2, 0, 4, 5, 6}, {100, 50, 0, 0, 0, 250, 200, 0}},
        {"FyMissing", {1, 0, 3, 4, 5, 6}, {100, 0, -800, 0, 0, 250, 200, 0}},
    };
    for (const ChannelCase& c : cases) {
        CPlateFile file(PlateSetup().Channels(c.channels), Constant(kType2Values));
        for (int k = 0; k < 8; ++k)
            ExpectAll(file.Out(kType2[k]), c.expected[k], 1e-3, std::string(c.name) + " " + kOutputNames[k]);
    }
}

// A vertical force of 0.00005 is too small for any centre of pressure, except for the x
// term of the TYPE 2 free moment in files with integer data.
TEST(C3dPlateOutputs, SmallVerticalForcesGiveNoCentreOfPressure)
{
    for (bool real : {false, true}) {
        // Fy 1, Fz 1 x 0.00005, My -1: the x term is 1 / 0.00005.
        CPlateFile file(PlateSetup().Real(real).Scale({1, 1, 0.00005f}), Constant({0, 1, 1, 0, -1, 0}));
        ExpectAll(file.Out(&CC3d::CalcType2RawCopX), 0, 0, real ? "real raw x" : "int raw x");
        ExpectAll(file.Out(&CC3d::CalcType2RawCopY), 0, 0, real ? "real raw y" : "int raw y");
        ExpectAll(file.Out(&CC3d::CalcType2Tz), real ? 0.0 : -20000.0, 0.01, real ? "real TZ" : "int TZ");
    }
}

TEST(C3dPlateOutputs, EveryOutputFillsTheWholeArray)
{
    CPlateFile file(PlateSetup(), Constant(kType2Values));
    std::vector<float> longer(kN + 3, 12345.0f);
    file->CalcType2Fz(0, longer);
    EXPECT_EQ(longer[kN - 1], -800.0f);
    EXPECT_EQ(longer[kN], 0.0f);
    EXPECT_EQ(longer[kN + 2], 0.0f);
    std::vector<float> shorter(5, 12345.0f);
    file->CalcType2CopY(0, shorter);
    EXPECT_EQ(shorter[4], 217.5f);
}

struct UnitCase {
    const char* name;
    std::function<void(CC3dFixture&)> units;
    float factor;
};

TEST(C3dPlateOutputs, PointUnitsGiveTheFactorToMetres)
{
    const auto chars = [](const char* text) {
        return [text](CC3dFixture& f) { f.AddChars(1, "UNITS", {4}, {text}); };
    };
    const UnitCase cases[] = {
        {"mm", chars("mm"), 0.001f},       {"MM ", chars("MM "), 0.001f}, {"cm", chars("cm"), 0.01f},
        {"ft", chars("ft"), 0.3048f},      {"Feet", chars("Feet"), 0.3048f}, {"in", chars("in"), 0.0254f},
        {"INCH", chars("INCH"), 0.0254f},  {"metres", chars("metres"), 1.0f}, {"m", chars("m"), 1.0f},
        {"Missing", [](CC3dFixture&) {}, 1.0f},
        {"Words", [](CC3dFixture& f) { f.AddWords(1, "UNITS", {}, {1}); }, 1.0f},
        {"NoStrings", [](CC3dFixture& f) { f.AddChars(1, "UNITS", {2, 0}, {}); }, 1.0f},
    };
    for (const UnitCase& c : cases) {
        CC3dFixture f(ProcessorFormat::Intel, false);
        f.AddGroup(-1, "POINT");
        c.units(f);
        CC3dReadHarness h;
        ASSERT_TRUE(h.Read(f)) << c.name;
        EXPECT_EQ(h.C3d().GetPointUnitFactor(), c.factor) << c.name;
    }
}

struct TypeCase {
    const char* name;
    std::function<void(CC3dFixture&)> type;
    int first;
    int second;
};

TEST(C3dPlateOutputs, PlateTypeByTheParametersOwnType)
{
    const TypeCase cases[] = {
        {"Words", [](CC3dFixture& f) { f.AddWords(3, "TYPE", {2}, {2, 3}); }, 2, 3},
        {"SignedBytes", [](CC3dFixture& f) { f.AddBytes(3, "TYPE", {2}, {3, 0xFE}); }, 3, -2},
        {"RealsTruncated", [](CC3dFixture& f) { f.AddReals(3, "TYPE", {2}, {2.9f, -3.9f}); }, 2, -3},
        {"Strings", [](CC3dFixture& f) { f.AddChars(3, "TYPE", {2, 2}, {"3", "x"}); }, 3, 0},
        {"OneElement", [](CC3dFixture& f) { f.AddWords(3, "TYPE", {1}, {2}); }, 2, 0},
        {"Missing", [](CC3dFixture&) {}, 0, 0},
    };
    for (const TypeCase& c : cases) {
        CC3dFixture f(ProcessorFormat::Intel, false);
        f.AddGroup(-3, "FORCE_PLATFORM");
        c.type(f);
        CC3dReadHarness h;
        ASSERT_TRUE(h.Read(f)) << c.name;
        EXPECT_EQ(h.C3d().GetForcePlateType(0), c.first) << c.name;
        EXPECT_EQ(h.C3d().GetForcePlateType(1), c.second) << c.name;
        EXPECT_EQ(h.C3d().GetForcePlateType(-1), 0) << c.name;
    }
}

}  // namespace
