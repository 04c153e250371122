/*
 * Implements a small test-only analog format. CTny reads a nine-byte header and interleaved 16-bit
 * frames through the CAnalogReader helpers, kTnyFormat ties it to its header fields and selection
 * settings, TnyKind returns the row that opens CTnyDoc, and TnyFileBytes produces matching file
 * contents.
 */
#include "support/tny/TnyFormat.h"

#include "analog/InterleavedFrames.h"
#include "base/FileSource.h"
#include "shell/Tavix2App.h"

#include <cstring>

namespace {

// Four tag bytes, one channel count byte, then frame count and rate as little-endian words.
constexpr std::size_t kHeadSize = 9;

double Channels(const CTny& tny) { return tny.GetChannelCount(); }
double Rate(const CTny& tny) { return tny.GetAnalogRate(); }

const HeaderField<CTny> kHeader[] = {
    {"Number of Analog Channels", &Channels},
    {"Sampling Rate", &Rate, 1, " Hz"},
};

const DataBranch kDataBranches[] = {DataBranch::Analog};

void PutWord(std::string& bytes, int value)
{
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
}

}  // namespace

CTny::CTny(CTavix2App& app) : CAnalogReader(app, 0.0f) {}

bool CTny::ReadFile()
{
    return ReadFrom([this](CFileSource& file) {
        uint8_t head[kHeadSize] = {};
        // A zero channel count is rejected along with a short header or a wrong tag.
        if (file.Read(head, kHeadSize) != kHeadSize || std::memcmp(head, "TNY1", 4) != 0 || head[4] == 0) {
            ReportError("This is not a TNY file");
            return false;
        }
        const int channels = head[4];
        // Bytes 0x0A, 0x00 give 10 frames; frame count and rate each top out at 65535.
        m_nFrames = head[5] | head[6] << 8;
        m_fRate = static_cast<float>(head[7] | head[8] << 8);
        // The header's counts are believed only as far as the file holds their frames.
        if (file.Size() - kHeadSize < uint64_t(channels) * m_nFrames * 2) {
            ReportError("The file is too short");
            return false;
        }
        // Data is allocated only after the size check, so the header cannot ask for more than the
        // file holds.
        if (!AllocateData(static_cast<std::size_t>(channels), m_nFrames, true))
            return false;
        const FramesRead read = ReadInterleavedFrames(file, FramePlacement(kHeadSize), m_nFrames, ChannelWords());
        if (read.m_nError != 0 || read.m_nWhole < m_nFrames) {
            ReportError("The file could not be read");
            // A partial read frees the allocation so no half-filled buffer is left.
            FreeData();
            return false;
        }
        AddGroup("ANALOG", "Analog Parameters", -1);
        AddAnalogParams(1, channels, {.offset = 0.0, .rate = m_fRate});
        return true;
    });
}

void CTny::Empty()
{
    // The base reset runs first, then this format's own counts return to zero.
    CAnalogReader::Empty();
    m_nFrames = 0;
    m_fRate = 0.0f;
}

const CAnalogDescriptor<CTny> kTnyFormat{
    .m_core =
        {
            .m_strParamReportTag = "CTnyDoc",
            .m_pSelection = [](CTavix2App& app) -> SelectionSettings& { return app.m_adcSelection; },
            .m_dataBranches = kDataBranches,
            .m_nChannelDigits = 3,
        },
    .m_header = {kHeader, kHeader},
};

CDocumentKind TnyKind()
{
    return {.m_pszFilterName = "TNY Files (*.tny)",
            .m_pszExtension = ".tny",
            .m_pszHelpPage = "contents.html",
            .m_commands = {.m_bPellionInfo = true},
            .m_pOpener = &OpenDocument<CTnyDoc>};
}

std::string TnyFileBytes(int channels, int frames, int rate)
{
    std::string bytes = "TNY1";
    bytes += static_cast<char>(channels);
    PutWord(bytes, frames);
    PutWord(bytes, rate);
    // Samples follow the frame-major order ReadFile expects; e.g. channels 2, frames 2 gives 0, 1,
    // 100, 101.
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            PutWord(bytes, 100 * f + c);
    return bytes;
}
