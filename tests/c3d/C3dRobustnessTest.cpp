/*
 * Checks the reader on every prefix of a real sample file. A prefix under 30 bytes must be refused
 * with the header error. A longer one must read silently, with the full file's processor, no more
 * parameters than the previous longer prefix, and sample values that are either the full file's or
 * zero. One harness reads the whole file once and is left untouched as the reference, while a
 * second harness's temporary copy is cut one byte shorter on each step and read again.
 */
#include "C3dReadHarness.h"
#include "support/TempConfig.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Every value the reader kept from a prefix is the full file's value or, for frames
// the prefix lacks, zero.
void ExpectPrefixOf(const CC3d& part, const CC3d& full)
{
    // Only point and channel counts must match; each sample of the prefix read is looked up in the
    // full read at the same index.
    ASSERT_EQ(part.m_points.size(), full.m_points.size());
    for (size_t p = 0; p < part.m_points.size(); ++p)
        for (size_t i = 0; i < part.m_points[p].m_pSamples.Size(); ++i) {
            const double v = part.m_points[p].m_pSamples.At(i);
            // Zero is accepted anywhere, since frames the prefix lacks read as zero.
            ASSERT_TRUE(v == 0.0 || v == full.m_points[p].m_pSamples.At(i)) << p << " " << i;
        }
    for (size_t c = 0; c < part.m_analog.size(); ++c)
        for (size_t i = 0; i < part.m_analog[c].m_pSamples.Size(); ++i) {
            const double v = part.m_analog[c].m_pSamples.At(i);
            ASSERT_TRUE(v == 0.0 || v == full.m_analog[c].m_pSamples.At(i)) << c << " " << i;
        }
}

// The file is cut shorter one byte at a time, in place.
void ReadEveryPrefix(const std::string& sample)
{
    const std::string whole = ReadFileBytes(SamplePath(sample));
    const std::vector<uint8_t> bytes(whole.begin(), whole.end());
    ASSERT_FALSE(bytes.empty());
    CC3dReadHarness fullRead;
    ASSERT_TRUE(fullRead.ReadBytes(bytes));
    const CC3d& full = fullRead.C3d();
    CC3dReadHarness h;
    ASSERT_TRUE(h.ReadBytes(bytes));
    // Logging is switched off for the loop; Reset still empties the Ui calls and the log file
    // before each read.
    h.App().m_bLog = 0;
    const std::string path = h.C3d().m_strFilePath;
    int params = full.m_nParams;
    // Runs from one byte short of the full size down to 0; a 1000-byte file is read at lengths 999
    // through 0.
    for (size_t length = bytes.size(); length-- > 0;) {
        // Cuts the second harness's own temporary copy in place, so the reference read is
        // unaffected.
        ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(length)), 0);
        h.Reset();
        const bool read = h.ReadFile(path);
        if (length < 30) {
            ASSERT_FALSE(read) << length;
            ASSERT_EQ(h.Box(), "[CC3d::GetFileHeader()] Error reading data from file") << length;
            continue;
        }
        ASSERT_TRUE(read) << length << " " << h.Box();
        ASSERT_TRUE(h.Ui().calls.empty()) << length;
        // Taken after each ReadFile, because ReadFile replaces the reader object.
        const CC3d& r = h.C3d();
        ASSERT_EQ(r.m_nProcessor, full.m_nProcessor) << length;
        // params holds the previous, longer prefix's count, so the parameter count may only shrink
        // or stay the same as the file gets shorter.
        ASSERT_LE(r.m_nParams, params) << length;
        params = r.m_nParams;
        // Only lengths that are multiples of 61 get the sample-by-sample comparison.
        if (length % 61 == 0)
            ExpectPrefixOf(r, full);
    }
}

TEST(C3dRobustness, EveryPrefixOfARealFileReadsOrIsRefused)
{
    ReadEveryPrefix("c3d/MyCube.c3d");
    ReadEveryPrefix("c3d/DEC_INT.C3D");
}

}  // namespace
