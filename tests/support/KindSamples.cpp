/*
 * Holds one sample per document kind. Each sample has the kind's filter name, a file name, a
 * function that yields its bytes, and the expected analog labels. Some bytes are built by the test
 * fixtures, and others are read from sample files in the source tree each time the function is
 * called. SampleOfKind finds a sample by the kind's filter name.
 */
#include "support/KindSamples.h"

#include "shell/DocumentKinds.h"
#include "support/AdcFixture.h"
#include "support/CodasFixture.h"
#include "support/MacFixture.h"
#include "support/TempConfig.h"
#include "support/TestPaths.h"
#include "support/VadFixture.h"

#include <cstring>

namespace {

// Copies every byte, zeros included, because the std::string length comes from the vector.
std::string FromBytes(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::string AdcBytes()
{
    CAdcFixture f;
    f.nRecords = 50;
    return FromBytes(f.Build());
}

std::string MacBytes()
{
    CMacFixture f;
    // The two default channel lines stay in place, matching the two samples per data line.
    f.header = "a b 1 50 1 2";
    f.Frames(50, 2);
    return f.Build();
}

std::string VadBytes()
{
    CVadFixture f;
    f.frames = 100;
    return FromBytes(f.Build());
}

std::string CodasDatBytes()
{
    CodasFixture f;
    // Channels() must come before Frames() because Frames() reads the channel count from word 0.
    // This gives 2 x 30 = 60 words, which is 120 data bytes.
    f.Channels(2, 200).Frames(30);
    return FromBytes(f.Bytes());
}

const std::vector<CKindSample>& Samples()
{
    // The table is built once on first use. Lambdas without captures convert to the plain function
    // pointer m_pBytes.
    static const std::vector<CKindSample> samples = {
        {"ADC Files (*.adc)", "trial.adc", &AdcBytes, {"CH001", "CH002", "CH003"}},
        {"MAC Files (*.ana)", "trial.ana", &MacBytes, {"EMG1", "EMG2"}},
        {"C3d Files (*.c3d)", "Eb015pi.c3d", [] { return ReadFileBytes(SamplePath("c3d/Eb015pi.c3d")); },
         {"FX1", "FY1", "FZ1", "MX1", "MY1", "MZ1", "CH7", "CH8", "FX2", "FY2", "FZ2", "MX2", "MY2", "MZ2", "CH15",
          "CH16"}},
        {"VAD Files (*.vad)", "trial01.vad", &VadBytes, {"CH001", "CH002"}},
        {"CODAS Files (*.dat)", "trial.dat", &CodasDatBytes, {"CH001", "CH002"}},
        {"CODAS Files (*.wdq)", "20190923-T1.WDQ", [] { return ReadFileBytes(SamplePath("codas/20190923-T1.WDQ")); },
         {"CH001", "CH002"}},
        // The labels as stored, trailing blanks and all.
        {"BTS Files (*.emg)", "1123xa01.EMG", [] { return ReadFileBytes(SamplePath("bts/1123xa01.EMG")); },
         {"R_RF    ", "R_BFCL  ", "R_TA    ", "R_GAL   ", "L_RF    ", "L_BFCL  ", "L_TA    ", "L_GAL   "}},
    };
    return samples;
}

}  // namespace

const CKindSample* SampleOfKind(const CDocumentKind& kind)
{
    // Linear search with an exact, case-sensitive match; the first match wins.
    for (const CKindSample& sample : Samples())
        if (std::strcmp(sample.m_pszKind, kind.m_pszFilterName) == 0)
            return &sample;
    return nullptr;
}
