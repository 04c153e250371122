/*
 * Reads sample trial files and compares their force platform outputs with values worked out
 * beforehand. It checks TYPE 2 and TYPE 3 outputs at chosen samples, and the stretch each
 * low-force mask keeps. It checks that every kept centre of pressure lies within the plate's
 * CORNERS, and that one trial stored in several formats gives identical outputs. Files without
 * TYPE 2 or TYPE 3 plates must report their plate types unchanged.
 */
#include "C3dReadHarness.h"

#include "c3d/LowForceMask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

namespace {

using Calc = void (CC3d::*)(int, std::span<float>) const;

// The order FX, FY, FZ, DX, DY, TZ matches the expected and tolerance arrays of the tests.
const Calc kType2[] = {&CC3d::CalcType2Fx,   &CC3d::CalcType2Fy,   &CC3d::CalcType2Fz,
                       &CC3d::CalcType2CopX, &CC3d::CalcType2CopY, &CC3d::CalcType2Tz};
const Calc kType3Raw[] = {&CC3d::CalcType3RawCopX, &CC3d::CalcType3RawCopY, &CC3d::CalcType3Tz};

// Allocates one float per analog sample and fills it through the member function pointer. The
// vector is passed as the span.
std::vector<float> Output(const CC3d& r, Calc calc, int plate)
{
    std::vector<float> out(r.GetAnalogSampleCount());
    (r.*calc)(plate, out);
    return out;
}

struct Type2Sample {
    const char* file;
    int plate;
    uint32_t sample;
    double fx, fy, fz, dx, dy, tz;
};

// Worked out from each file's channels, SCALE, GEN_SCALE, ZERO (1, 10), CORNERS and
// ORIGIN, before the writer's signs and units.
TEST(C3dPlateSamples, Type2OutputsOfRealTrials)
{
    const Type2Sample cases[] = {
        {"Eb015pr.c3d", 0, 1234, -9.933, -22.542, -817.210, 174.603, 1433.954, 3512.4},
        {"Eb015pr.c3d", 1, 824, 14.807, 27.050, -805.499, 178.821, 758.464, 2911.9},
        {"pc_real.c3d", 0, 194, 57.319, 70.587, -823.459, 187.931, 1491.933, -808.3},
    };
    for (const Type2Sample& c : cases) {
        CC3dReadHarness h;
        ASSERT_TRUE(h.ReadFile(SamplePath(std::string("c3d/") + c.file))) << c.file;
        const double expected[] = {c.fx, c.fy, c.fz, c.dx, c.dy, c.tz};
        // The free moment is compared to within 1. The forces and the centre of pressure are
        // compared to within 0.01.
        const double tolerance[] = {0.01, 0.01, 0.01, 0.01, 0.01, 1.0};
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(Output(h.C3d(), kType2[k], c.plate)[c.sample], expected[k], tolerance[k])
                << c.file << " plate " << c.plate << " output " << k;
    }
}

struct Type3Sample {
    const char* file;
    int plate;
    uint32_t sample;
    double rawX, rawY, tz;
};

TEST(C3dPlateSamples, Type3CentreOfPressureAndFreeMomentOfRealTrials)
{
    const Type3Sample cases[] = {
        {"Kistler.c3d", 0, 1918, 68.058, 34.555, -1523.3},
        {"FP_Type3.c3d", 0, 6, 3.332, 7.796, -20.8},
    };
    for (const Type3Sample& c : cases) {
        CC3dReadHarness h;
        ASSERT_TRUE(h.ReadFile(SamplePath(std::string("c3d/") + c.file))) << c.file;
        const double expected[] = {c.rawX, c.rawY, c.tz};
        const double tolerance[] = {0.01, 0.01, 1.0};
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(Output(h.C3d(), kType3Raw[k], c.plate)[c.sample], expected[k], tolerance[k])
                << c.file << " output " << k;
    }
}

// The samples each mask keeps, one unbroken stretch per plate of this trial.
TEST(C3dPlateSamples, LowForceMasksKeepTheLoadedStretch)
{
    CC3dReadHarness h;
    ASSERT_TRUE(h.ReadFile(SamplePath("c3d/Eb015pi.c3d")));
    // Inclusive first and last kept samples, one pair for each plate.
    const std::pair<uint64_t, uint64_t> kept[] = {{1114, 1444}, {611, 969}};
    for (int plate = 0; plate < 2; ++plate) {
        CLowForceMask mask = h.C3d().MaskLowForce(plate);
        for (uint64_t i = 0; i < h.C3d().GetAnalogSampleCount(); ++i)
            ASSERT_EQ(mask.Keep(i), i >= kept[plate].first && i <= kept[plate].second) << plate << " " << i;
    }
}

// Wherever the mask keeps a sample, the centre of pressure lies on the plate.
TEST(C3dPlateSamples, KeptCentresOfPressureLieWithinTheirPlate)
{
    for (const char* file : {"Eb015pr.c3d", "Eb015vi.c3d", "pc_real.c3d", "sgi_int.c3d"}) {
        CC3dReadHarness h;
        ASSERT_TRUE(h.ReadFile(SamplePath(std::string("c3d/") + file))) << file;
        const CC3d& r = h.C3d();
        // CORNERS holds 12 values per plate: x, y and z for each of four corners. Plate 1, corner
        // 2 has its x at 1 * 12 + 3 * 2 = 18 and its y at 19.
        const CParam* corners = r.GetParam("FORCE_PLATFORM", "CORNERS");
        ASSERT_NE(corners, nullptr);
        for (int plate = 0; plate < 2; ++plate) {
            double xs[4], ys[4];
            for (int k = 0; k < 4; ++k) {
                xs[k] = corners->GetValue(plate * 12 + 3 * k);
                ys[k] = corners->GetValue(plate * 12 + 3 * k + 1);
            }
            const std::vector<float> dx = Output(r, &CC3d::CalcType2CopX, plate);
            const std::vector<float> dy = Output(r, &CC3d::CalcType2CopY, plate);
            CLowForceMask mask = r.MaskLowForce(plate);
            size_t kept = 0;
            for (size_t i = 0; i < dx.size(); ++i) {
                if (!mask.Keep(i))
                    continue;
                ++kept;
                ASSERT_GE(dx[i], *std::min_element(xs, xs + 4)) << file << " " << plate << " " << i;
                ASSERT_LE(dx[i], *std::max_element(xs, xs + 4)) << file << " " << plate << " " << i;
                ASSERT_GE(dy[i], *std::min_element(ys, ys + 4)) << file << " " << plate << " " << i;
                ASSERT_LE(dy[i], *std::max_element(ys, ys + 4)) << file << " " << plate << " " << i;
            }
            // More than 50 kept samples show that the bounds were checked on a real stretch.
            EXPECT_GT(kept, 50u) << file << " " << plate;
        }
    }
}

// One trial stored by several systems gives the same outputs, value for value: its
// ORIGIN z is stored with either sign, its samples as words or reals.
TEST(C3dPlateSamples, OneTrialInEveryFormatGivesTheSameOutputs)
{
    // The first file of each list is the reference. The loop also compares it with itself.
    const std::vector<std::vector<const char*>> trials = {
        {"Eb015pi.c3d", "Eb015pr.c3d", "Eb015vi.c3d", "Eb015vr.c3d", "Eb015si.c3d", "Eb015sr.c3d"},
        {"pc_real.c3d", "DEC_INT.C3D", "sgi_int.c3d"},
    };
    for (const std::vector<const char*>& files : trials) {
        CC3dReadHarness first;
        ASSERT_TRUE(first.ReadFile(SamplePath(std::string("c3d/") + files[0])));
        for (const char* file : files) {
            CC3dReadHarness h;
            ASSERT_TRUE(h.ReadFile(SamplePath(std::string("c3d/") + file))) << file;
            ASSERT_EQ(h.C3d().GetForcePlateCount(), 2) << file;
            for (int plate = 0; plate < 2; ++plate) {
                ASSERT_EQ(h.C3d().GetForcePlateType(plate), 2) << file;
                for (int k = 0; k < 6; ++k)
                    ASSERT_EQ(Output(h.C3d(), kType2[k], plate), Output(first.C3d(), kType2[k], plate))
                        << files[0] << " and " << file << " plate " << plate << " output " << k;
            }
        }
    }
}

// No plate of these files has a type with outputs: the writer gives them none.
TEST(C3dPlateSamples, FilesWithoutType2Or3PlatesGiveNoOutputs)
{
    // The plate types each file must report. An empty list means the file has no plates.
    const std::pair<const char*, std::vector<int>> files[] = {
        {"Gait.c3d", {4, 4}}, {"type1.C3D", {1}}, {"FP1.C3D", {}}};
    for (const auto& [file, types] : files) {
        CC3dReadHarness h;
        ASSERT_TRUE(h.ReadFile(SamplePath(std::string("c3d/") + file))) << file;
        ASSERT_EQ(h.C3d().GetForcePlateCount(), static_cast<int>(types.size())) << file;
        for (size_t p = 0; p < types.size(); ++p)
            EXPECT_EQ(h.C3d().GetForcePlateType(static_cast<int>(p)), types[p]) << file;
    }
}

}  // namespace
