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

// The reader takes text as the line rules take it: the same success, message and, once
// read, every sample.
void ExpectReadByTheRules(CMacReadHarness& h, const std::string& text, int channels, uint32_t frames,
                          const std::string& label)
{
    const Outcome expected = ReadByTheRules(text, channels, frames);
    const bool ok = h.ReadText(text);
    ASSERT_EQ(ok, expected.ok) << label << ": " << h.Box();
    EXPECT_EQ(h.Box(), expected.message) << label;
    if (!ok)
        return;
    ASSERT_EQ(h.Mac().m_nFrames, frames) << label;
    uint64_t wrong = 0;
    for (int c = 0; c < channels; ++c) {
        const int16_t* samples = h.Mac().m_data[static_cast<size_t>(c)].m_pSamples.Ints();
        for (uint32_t f = 0; f < frames; ++f)
            wrong += samples[f] != expected.samples[static_cast<size_t>(c)][f];
    }
    EXPECT_EQ(wrong, 0u) << label;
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
        ExpectReadByTheRules(h, text, channels, shape.frames, "round " + std::to_string(round));
    }
}

// Headers that announce 40 frames in the forms the number reading takes: signs,
// exponents, a divisor of 0 or below 0 that leaves the rate alone.
const char* const kHeaders40[] = {"a b 40 1 1 3", "a b +4e1 1 1 3", "a b 4.0E+1 +1 -1 3", "a b 0.4e2 2 2 3",
                                  "a b 400e-1 1 0 3"};

enum class Where { Middle, BeforeLast, Last };

struct AwkwardLine {
    const char* name;
    Where where;
    enum { Replace, Insert, Erase, CutEnd } edit;
    // The line that replaces the one there or goes before it: "\n" stands for the file's
    // line end, '#' for a NUL byte.
    const char* text;
};

// One line unlike the others among lines that are all alike: where the block read must
// hand over to the line-by-line read, or must not have taken the line as one of its own.
const AwkwardLine kAwkwardLines[] = {
    {"all alike", Where::Middle, AwkwardLine::Replace, nullptr},
    {"a short line", Where::Middle, AwkwardLine::Replace, "00000\n"},
    {"a long line", Where::Middle, AwkwardLine::Replace, "0000000\n"},
    {"a short line before the last", Where::BeforeLast, AwkwardLine::Replace, "0000\n"},
    {"a long last line", Where::Last, AwkwardLine::Replace, "0000000\n"},
    {"an empty line", Where::Middle, AwkwardLine::Insert, "\n"},
    {"blanks only", Where::Middle, AwkwardLine::Insert, "      \n"},
    {"a skipped line", Where::Middle, AwkwardLine::Insert, "~ 2 NOTE\n"},
    {"a skipped line of the data's width", Where::BeforeLast, AwkwardLine::Insert, "~12345\n"},
    {"CR LF among LF, or LF among CR LF", Where::Middle, AwkwardLine::Replace, nullptr},
    {"a lone CR within a line", Where::Middle, AwkwardLine::Replace, "00\r000\n"},
    {"a CR for the last character", Where::Middle, AwkwardLine::Replace, "00000\r\n"},
    {"characters below the digits, a NUL and high bytes", Where::Middle, AwkwardLine::Replace,
     " !#\xff\x7f/\n"},
    {"NUL bytes", Where::BeforeLast, AwkwardLine::Replace, "0##000\n"},
    {"the end-of-text byte", Where::Middle, AwkwardLine::Replace, "00\x1A" "000\n"},
    {"a line more", Where::Last, AwkwardLine::Insert, "oooooo\n"},
    {"a line fewer", Where::Middle, AwkwardLine::Erase, nullptr},
    {"the last line without its line end", Where::Last, AwkwardLine::CutEnd, nullptr},
    {"the last line short and without its line end", Where::Last, AwkwardLine::Replace, "00000"},
    {"empty and skipped lines after the last", Where::Last, AwkwardLine::Insert, nullptr},
};

std::string WithLineEnd(std::string_view text, std::string_view lineEnd)
{
    std::string line;
    for (const char c : text)
        line += c == '\n' ? std::string(lineEnd) : std::string(1, c == '#' ? '\0' : c);
    return line;
}

// The text of a file of `frames` data lines of three channels with the awkward line put
// in, the lines ending in lineEnd.
std::string AwkwardFile(const char* header, uint32_t frames, const AwkwardLine& a, std::string_view lineEnd)
{
    std::mt19937 random(frames);
    std::vector<std::string> lines;
    for (uint32_t f = 0; f < frames; ++f)
        lines.push_back(DataLine(random, 3) + std::string(lineEnd));
    const size_t at = a.where == Where::Middle ? frames / 2 : a.where == Where::BeforeLast ? frames - 2 : frames - 1;
    const std::string otherEnd = lineEnd == "\n" ? "\r\n" : "\n";
    if (a.text != nullptr && a.edit == AwkwardLine::Replace)
        lines[at] = WithLineEnd(a.text, lineEnd);
    else if (a.edit == AwkwardLine::Replace)
        lines[at] = lines[at].substr(0, 6) + otherEnd;
    else if (a.text != nullptr && a.edit == AwkwardLine::Insert)
        lines.insert(lines.begin() + static_cast<long>(at) + (a.where == Where::Last), WithLineEnd(a.text, lineEnd));
    else if (a.edit == AwkwardLine::Insert)
        lines.push_back(WithLineEnd("\n~ end\n\n", lineEnd));
    else if (a.edit == AwkwardLine::Erase)
        lines.erase(lines.begin() + static_cast<long>(at));
    else
        lines[at].resize(6);
    std::string text = WithLineEnd(std::string(header) + "\n~ 2 E0\n~ 2 E1\n~ 2 E2\n", lineEnd);
    for (const std::string& line : lines)
        text += line;
    return text;
}

TEST(MacLinesProperty, AnAwkwardLineAmongLinesAllAlikeReadsAsTheLineRulesReadIt)
{
    CMacReadHarness h;
    for (const char* header : kHeaders40)
        for (const AwkwardLine& a : kAwkwardLines)
            for (const char* lineEnd : {"\n", "\r\n"})
                ExpectReadByTheRules(h, AwkwardFile(header, 40, a, lineEnd), 3, 40,
                                     std::string(header) + ", " + a.name + (lineEnd[0] == '\r' ? ", CR LF" : ""));
}

// The same lines in files of several blocks of the read, the header as plain as can be.
TEST(MacLinesProperty, AnAwkwardLineInALongFileReadsAsTheLineRulesReadIt)
{
    CMacReadHarness h;
    for (const AwkwardLine& a : kAwkwardLines)
        for (const char* lineEnd : {"\n", "\r\n"}) {
            const std::string header = "a b 70001 1 1 3";
            ExpectReadByTheRules(h, AwkwardFile(header.c_str(), 70001, a, lineEnd), 3, 70001,
                                 std::string(a.name) + (lineEnd[0] == '\r' ? ", CR LF" : ""));
        }
}

}  // namespace
