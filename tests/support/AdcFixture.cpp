/*
 * Builds ADC bytes record by record: a five-word header, one sample word per channel, padding,
 * optional filler after one record, and one record with a changed word 0. The bytes cut from the
 * end come off last.
 */
#include "support/AdcFixture.h"

#include "support/TempConfig.h"

#include <algorithm>

namespace {

void PutWord(std::vector<uint8_t>& out, int16_t word)
{
    // Low byte first: -2 is 0xFFFE, written FE FF.
    const auto w = static_cast<uint16_t>(word);
    out.push_back(static_cast<uint8_t>(w & 0xFF));
    out.push_back(static_cast<uint8_t>(w >> 8));
}

}  // namespace

int16_t CAdcFixture::Sample(uint32_t record, int channel)
{
    // Record 1, channel 2 gives (37 + 2018 + 11) % 4096 = 2066.
    return static_cast<int16_t>((record * 37u + static_cast<uint32_t>(channel) * 1009u + 11u) % 4096u);
}

std::vector<uint8_t> CAdcFixture::Build() const
{
    std::vector<uint8_t> out;
    for (uint32_t r = 0; r < nRecords; ++r) {
        const bool changed = r == nWord0ChangedAt;
        PutWord(out, changed ? nChangedWord0 : nChannels);
        PutWord(out, 0);
        PutWord(out, nSamplesPerFrame);
        PutWord(out, nVariant);
        PutWord(out, 0);
        for (int c = 0; c < nChannels; ++c)
            PutWord(out, fnSample ? fnSample(r, c) : Sample(r, c));
        out.insert(out.end(), nPadding, 0);
        if (r == nFillerAfter)
            out.insert(out.end(), nFillerBytes, nFillerValue);
    }
    // A cut longer than the file leaves it empty.
    out.resize(out.size() - std::min<size_t>(nCutLast, out.size()));
    return out;
}

bool CAdcFixture::Write(const std::string& path) const
{
    return WriteFileBytes(path, Build());
}
