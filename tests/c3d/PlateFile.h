#pragma once
#include "C3dReadHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

// A C3D file with one force platform: 100 frames of 2 analog samples, ten channels with
// SCALE 1, OFFSET 0 and no GEN_SCALE, so every channel value is its stored sample.
namespace plate_file {

constexpr uint16_t kFrames = 100;
constexpr uint16_t kSamplesPerFrame = 2;
constexpr uint32_t kN = kFrames * kSamplesPerFrame;
constexpr uint16_t kChannels = 10;

// Sample s of channel c (both from 0).
using Values = std::function<double(uint32_t sample, int channel)>;

// The same value in every sample of each channel; channels past the list hold 0.
inline Values Constant(std::vector<double> perChannel)
{
    return [perChannel](uint32_t, int c) { return c < static_cast<int>(perChannel.size()) ? perChannel[c] : 0.0; };
}

// What the file says of its platform; each setter returns a changed copy.
struct PlateSetup {
    int type = 2;
    std::vector<float> corners = {500, 0, 0, 0, 0, 0, 0, 400, 0, 500, 400, 0};  // empty: no CORNERS
    std::vector<float> origin = {0, 0, -40};                                   // empty: no ORIGIN
    std::vector<int16_t> channels;  // empty: 1 .. 6 for TYPE 2, 1 .. 8 for TYPE 3; a short list lacks the rest
    std::vector<int16_t> zero;      // empty: no ZERO
    bool real = false;
    std::function<void(CC3dFixture&)> more;  // further records, such as a CORNERS of another type
    std::vector<float> scale;                // empty: 1 for every channel

    PlateSetup Type(int v) const { return With(&PlateSetup::type, v); }
    PlateSetup Corners(std::vector<float> v) const { return With(&PlateSetup::corners, std::move(v)); }
    PlateSetup Origin(std::vector<float> v) const { return With(&PlateSetup::origin, std::move(v)); }
    PlateSetup Channels(std::vector<int16_t> v) const { return With(&PlateSetup::channels, std::move(v)); }
    PlateSetup Zero(std::vector<int16_t> v) const { return With(&PlateSetup::zero, std::move(v)); }
    PlateSetup Real(bool v) const { return With(&PlateSetup::real, v); }
    PlateSetup More(std::function<void(CC3dFixture&)> v) const { return With(&PlateSetup::more, std::move(v)); }
    PlateSetup Scale(std::vector<float> v) const { return With(&PlateSetup::scale, std::move(v)); }

private:
    template <class T, class V> PlateSetup With(T PlateSetup::*member, V&& value) const
    {
        PlateSetup copy = *this;
        copy.*member = std::forward<V>(value);
        return copy;
    }
};

class CPlateFile {
public:
    CPlateFile(const PlateSetup& setup, const Values& values) : m_fixture(ProcessorFormat::Intel, setup.real)
    {
        m_fixture.SetShape(0, kChannels, kSamplesPerFrame, kFrames);
        for (uint32_t s = 0; s < kN; ++s)
            for (int c = 0; c < kChannels; ++c)
                m_fixture.SetAnalog(s / kSamplesPerFrame, static_cast<uint16_t>(s % kSamplesPerFrame),
                                    static_cast<uint16_t>(c), values(s, c));
        m_fixture.AddGroup(-2, "ANALOG");
        std::vector<float> scale = setup.scale;
        scale.resize(kChannels, 1.0f);
        m_fixture.AddReals(2, "SCALE", {kChannels}, scale);
        m_fixture.AddWords(2, "OFFSET", {kChannels}, std::vector<int16_t>(kChannels, 0));
        m_fixture.AddGroup(-3, "FORCE_PLATFORM");
        m_fixture.AddWords(3, "USED", {}, {1});
        m_fixture.AddWords(3, "TYPE", {1}, {static_cast<int16_t>(setup.type)});
        std::vector<int16_t> channels = setup.channels;
        for (int16_t c = 1; setup.channels.empty() && c <= (setup.type == 3 ? 8 : 6); ++c)
            channels.push_back(c);
        m_fixture.AddWords(3, "CHANNEL", {static_cast<uint8_t>(channels.size())}, channels);
        AddReals("CORNERS", setup.corners);
        AddReals("ORIGIN", setup.origin);
        if (!setup.zero.empty())
            m_fixture.AddWords(3, "ZERO", {static_cast<uint8_t>(setup.zero.size())}, setup.zero);
        if (setup.more)
            setup.more(m_fixture);
        EXPECT_TRUE(m_harness.Read(m_fixture)) << m_harness.Box();
    }

    const CC3d& operator*() { return m_harness.C3d(); }
    const CC3d* operator->() { return &m_harness.C3d(); }

    // One output over the whole file; the array starts out full of junk so that every
    // value the output leaves is seen.
    std::vector<float> Out(void (CC3d::*calc)(int, std::span<float>) const, int plate = 0)
    {
        std::vector<float> out(kN, 12345.0f);
        (m_harness.C3d().*calc)(plate, out);
        return out;
    }

private:
    void AddReals(const char* name, const std::vector<float>& values)
    {
        if (!values.empty())
            m_fixture.AddReals(3, name, {static_cast<uint8_t>(values.size())}, values);
    }

    CC3dFixture m_fixture;
    CC3dReadHarness m_harness;
};

// Every value of an output within tolerance of expected.
inline void ExpectAll(const std::vector<float>& out, double expected, double tolerance, const std::string& what)
{
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], expected, tolerance) << what << " at sample " << i;
}

}  // namespace plate_file
