// Random MAC files, most of them of plain data lines that the reader takes in large
// blocks, some with what a plain file lacks put in at random places: every one must read
// exactly as the text-mode rules read it line by line, samples, frames and message.
#include "MacReadHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Outcome {
    bool ok = false;
    std::string message;
    std::vector<std::vector<int16_t>> samples;  // per channel, the frames read
};

// The text's lines as a text-mode read gives them: up to the first 0x1A byte, cut at
// every LF, one CR right before an LF dropped; a last line without LF is a line.
std::vector<std::string> TextLines(std::string_view text)
{
    text = text.substr(0, text.find('\x1A'));
    std::vector<std::string> lines;
    for (size_t lf; (lf = text.find('\n')) != std::string_view::npos; text.remove_prefix(lf + 1)) {
        std::string_view line = text.substr(0, lf);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
    }
    if (!text.empty())
        lines.emplace_back(text);
    return lines;
}

// The described reading of a file whose header announces `expected` frames of `channels`
// channels and is followed by channel lines; the header itself is known good.
Outcome ReadByTheRules(const std::string& text, int channels, uint32_t expected)
{
    const std::vector<std::string> lines = TextLines(text);
    size_t i = 1;  // the header is line 0
    for (int given = 0; given < channels; ++i) {
        if (i == lines.size())
            return {};
        if (lines[i].empty())
            continue;
        if (lines[i][0] != '~')
            break;  // the first data line
        ++given;
    }
    Outcome out;
    out.samples.resize(static_cast<size_t>(channels));
    for (; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty() || line[0] == '~')
            continue;
        const uint32_t f = static_cast<uint32_t>(out.samples[0].size());
        if (f >= expected)
            return {false, "More frames found in file than expected", {}};
        if (line.size() != 2 * static_cast<size_t>(channels))
            return {false, "Incorrect amount of data at Frame " + std::to_string(f + 1), {}};
        for (int c = 0; c < channels; ++c)
            out.samples[static_cast<size_t>(c)].push_back(CMac::DecodeSample(line[2 * c], line[2 * c + 1]));
    }
    if (out.samples[0].size() != expected)
        return {false, "Incorrect number of frames found in file", {}};
    out.ok = true;
    return out;
}

std::string DataLine(std::mt19937& random, int channels)
{
    std::string line;
    for (int i = 0; i < 2 * channels; ++i)
        line += static_cast<char>('0' + random() % 64);
    return line;
}

constexpr unsigned kDisturbances = 16;

// What a plain file lacks, of one of kDisturbances kinds, put in at a random place of the
// text after the header and channel lines. Bytes changed in place keep every later line
// where it was, so only the changed line itself tells the file from a plain one.
void Disturb(std::mt19937& random, std::string& text, size_t dataStart, int channels, unsigned kind)
{
    const size_t at = dataStart + random() % (text.size() - dataStart);
    const size_t lineStart = text.rfind('\n', at - 1) + 1;
    const size_t lineEnd = std::min(text.find('\n', at), text.size());
    switch (kind) {
    case 0: text.insert(lineStart, "\n"); break;
    case 1: text.insert(lineStart, "~ 4 NOTE\n"); break;
    case 2: text.insert(at, "\x1A"); break;
    case 3: text[at] = '\x1A'; break;
    case 4: text[at] = text[at] == '\n' ? '\n' : '\r'; break;  // a lone CR stays in its line
    case 5: text[lineEnd - (lineEnd > lineStart)] = '\r'; break;  // a CR before the LF is dropped
    case 6: text[at] = '\n'; break;
    case 7: text.insert(lineStart, DataLine(random, channels) + "\n"); break;
    case 8: text.erase(lineStart, lineEnd - lineStart); break;  // an empty line
    case 9: text.insert(at, "0"); break;
    case 10: text.erase(at, 1); break;
    case 11: text[lineStart] = '~'; break;
    case 12: text.insert(lineEnd, "\r"); break;
    case 13: text[lineEnd - (lineEnd > lineStart)] = '0'; break;  // a CR LF loses its CR
    case 14: {
        // The last line but one a character longer: only its own end tells.
        const size_t end = text.rfind('\n', text.size() - 2);
        text.insert(end - (text[end - 1] == '\r'), "0");
        break;
    }
    default: text += random() % 2 ? "\n~ end\n\n" : "\x1A trailing"; break;
    }
}

struct Shape {
    int channels;
    uint32_t frames;
};

// Frames enough for several blocks of the read, at one and many channels.
const Shape kShapes[] = {{1, 3}, {1, 200000}, {2, 5}, {3, 70000}, {32, 9000}, {300, 1000}};

TEST(MacLinesProperty, EveryFileReadsAsTheLineRulesReadIt)
{
    std::mt19937 random(20240611);
    CMacReadHarness h;
    for (int round = 0; round < 112; ++round) {
        const Shape& shape = kShapes[static_cast<size_t>(round) % std::size(kShapes)];
        const int channels = shape.channels;
        const char* lineEnd = random() % 3 == 0 ? "\r\n" : "\n";
        std::string text = "a b " + std::to_string(shape.frames) + " 1 1 " + std::to_string(channels) + lineEnd;
        // Now and then a channel line fewer: the first data line ends the channel section.
        const int given = channels - static_cast<int>(random() % 4 == 0);
        for (int c = 0; c < given; ++c)
            text += "~ 2 E" + std::to_string(c) + lineEnd;
        const size_t dataStart = text.size();
        const bool mixedEnds = random() % 5 == 0;
        for (uint32_t f = 0; f < shape.frames; ++f)
            text += DataLine(random, channels) + (mixedEnds && random() % 40 == 0 ? "\r\n" : lineEnd);
        if (random() % 4 == 0)
            text.pop_back();  // the last line without its line end, or a CR less
        // A third of the files plain; the others with one or two disturbances, every kind
        // in turn.
        const unsigned disturbances = round % 3 == 0 ? 0 : 1 + round % 3 / 2;
        for (unsigned d = 0; d < disturbances; ++d)
            Disturb(random, text, dataStart, channels, (static_cast<unsigned>(round) + 5 * d) % kDisturbances);
        const Outcome expected = ReadByTheRules(text, channels, shape.frames);
        const bool ok = h.ReadText(text);
        ASSERT_EQ(ok, expected.ok) << "round " << round << ": " << h.Box();
        EXPECT_EQ(h.Box(), expected.message) << "round " << round;
        if (!ok)
            continue;
        ASSERT_EQ(h.Mac().m_nFrames, shape.frames) << "round " << round;
        uint64_t wrong = 0;
        for (int c = 0; c < channels; ++c) {
            const int16_t* samples = h.Mac().m_data[static_cast<size_t>(c)].m_pSamples.Ints();
            for (uint32_t f = 0; f < shape.frames; ++f)
                wrong += samples[f] != expected.samples[static_cast<size_t>(c)][f];
        }
        EXPECT_EQ(wrong, 0u) << "round " << round;
    }
}

}  // namespace
