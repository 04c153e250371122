/*
 * Builds MAC analog text for tests. Each sample becomes two characters offset from '0' that carry
 * 6 bits each. Frames() fills the data lines, and InsertData() adds extra lines among them.
 * Build() joins the header, channel lines and data lines with the chosen line ends, then applies
 * the end-of-text byte and the cut.
 */
#include "support/MacFixture.h"

CMacFixture CMacFixture::Example()
{
    CMacFixture f;
    f.Frames(10000, 2);
    return f;
}

std::string CMacFixture::EncodeSample(int value)
{
    // High 6 bits first. For example, 100 gives '0' + 1 = '1' and '0' + 36 = 'T'. Bits above 12
    // are dropped by the masks.
    return {static_cast<char>('0' + ((value >> 6) & 63)), static_cast<char>('0' + (value & 63))};
}

std::string CMacFixture::DataLine(const std::vector<int>& samples)
{
    std::string line;
    for (int s : samples)
        line += EncodeSample(s);
    return line;
}

int CMacFixture::SampleAt(uint32_t frame, int channel)
{
    // Stays in 0..4095. For example, frame 1, channel 1 gives (37 + 1009) % 4096 = 1046.
    return static_cast<int>((frame * 37u + static_cast<uint32_t>(channel) * 1009u) % 4096u);
}

CMacFixture& CMacFixture::Frames(uint32_t frames, int channels)
{
    dataLines.clear();
    dataLines.reserve(frames);
    std::vector<int> samples(static_cast<size_t>(channels));
    for (uint32_t f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>(c)] = SampleAt(f, c);
        dataLines.push_back(DataLine(samples));
    }
    return *this;
}

CMacFixture& CMacFixture::InsertData(size_t index, const std::string& line)
{
    // index must be at most dataLines.size(); equal to the size appends.
    dataLines.insert(dataLines.begin() + static_cast<std::ptrdiff_t>(index), line);
    return *this;
}

std::string CMacFixture::Build() const
{
    // Pointers avoid copying the lines; the vectors are not changed while Build runs.
    std::vector<const std::string*> lines{&header};
    for (const std::string& l : channelLines)
        lines.push_back(&l);
    for (const std::string& l : dataLines)
        lines.push_back(&l);
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        text += *lines[i];
        // Only the very last line can lose its line end.
        if (i + 1 == lines.size() && !lastLineEnd)
            break;
        // Mixed counts over all lines, the header being index 0. So the header ends in LF, the
        // first channel line ends in CR LF, and so on by turns.
        const bool crlf = lineEnd == LineEnd::CrLf || (lineEnd == LineEnd::Mixed && i % 2 == 1);
        text += crlf ? "\r\n" : "\n";
    }
    if (endOfText)
        text += '\x1A';
    // The cut comes after 0x1A is added, so a cut can remove that byte.
    if (cutLength < text.size())
        text.resize(cutLength);
    return text;
}
