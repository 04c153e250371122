/*
 * Assembles C3D bytes from public fields and added records: a 512-byte header block, an optional
 * parameter section from block m_nParamBlock, and frames of point and analog samples at
 * DataOffset. Numbers are encoded by PutWord and PutReal in m_format. SetShape sizes the sample
 * tables, while the header fields it sets can be changed afterwards to make malformed files.
 * SetGenerator replaces the tables and follows the header fields instead.
 */
#include "support/C3dFixture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Blocks are 512 bytes and numbered from 1, so block n starts at byte (n - 1) x 512.
constexpr size_t kBlock = 512;

void PadToBlock(std::vector<uint8_t>& out)
{
    // Rounds up to a whole block with zeros: 513 bytes become 1024, while 512 stays 512.
    out.resize((out.size() + kBlock - 1) / kBlock * kBlock, 0);
}

std::vector<uint8_t> Padded(const std::vector<std::string>& strings, size_t width)
{
    std::vector<uint8_t> bytes;
    for (const std::string& s : strings) {
        // Each string is cut or blank-padded to width: {"AB", "CDEFG"} at width 4 gives "AB
        // CDEF".
        std::string cell = s.substr(0, width);
        cell.resize(width, ' ');
        bytes.insert(bytes.end(), cell.begin(), cell.end());
    }
    return bytes;
}

}  // namespace

CC3dFixture::CC3dFixture(ProcessorFormat format, bool realData)
    : m_format(format), m_bReal(realData), m_fScale(realData ? -0.1f : 0.1f)
{
}

void CC3dFixture::PutWord(ProcessorFormat format, uint8_t* dest, uint16_t word)
{
    // MIPS is big-endian and the other formats little-endian: 0x1234 is written 12 34 or 34 12.
    if (format == ProcessorFormat::Mips) {
        dest[0] = static_cast<uint8_t>(word >> 8);
        dest[1] = static_cast<uint8_t>(word);
    } else {
        dest[0] = static_cast<uint8_t>(word);
        dest[1] = static_cast<uint8_t>(word >> 8);
    }
}

// The inverse of the reader's conversions: DEC swaps the halves and raises the
// exponent byte by one; MIPS reverses the bytes.
void CC3dFixture::PutReal(ProcessorFormat format, uint8_t* dest, float value)
{
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    const uint8_t b[4] = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                          static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
    if (format == ProcessorFormat::Mips) {
        for (int i = 0; i < 4; ++i)
            dest[i] = b[3 - i];
    } else if (format == ProcessorFormat::Dec && bits != 0) {
        // For 1.0f the bits 0x3F800000 give b = 00 00 80 3F, which DEC writes as 80 40 00 00. Zero
        // skips this branch and stays four zero bytes.
        dest[0] = b[2];
        dest[1] = static_cast<uint8_t>(b[3] + 1);
        dest[2] = b[0];
        dest[3] = b[1];
    } else {
        std::memcpy(dest, b, 4);
    }
}

void CC3dFixture::PutWord(std::vector<uint8_t>& file, size_t offset, uint16_t word) const
{
    PutWord(m_format, file.data() + offset, word);
}

void CC3dFixture::PutReal(std::vector<uint8_t>& file, size_t offset, float value) const
{
    PutReal(m_format, file.data() + offset, value);
}

void CC3dFixture::SetShape(uint16_t points, uint16_t channels, uint16_t samplesPerFrame, uint32_t frames,
                           uint16_t firstFrame)
{
    m_nPoints = points;
    m_nShapePoints = points;
    m_nShapeChannels = channels;
    m_nAnalogSamples = samplesPerFrame;
    m_nShapeSamples = samplesPerFrame;
    m_nAnalogPerFrame = static_cast<uint16_t>(channels * samplesPerFrame);
    m_nFirstFrame = firstFrame;
    // With firstFrame 1 and 10 frames, the last frame is 10; 3 channels at 4 samples give 12
    // analog values per frame.
    m_nLastFrame = static_cast<uint16_t>(firstFrame + frames - 1);
    m_nShapeFrames = frames;
    m_pointValues.assign(size_t{frames} * points * 4, 0.0);
    m_analogValues.assign(size_t{frames} * samplesPerFrame * channels, 0.0);
}

void CC3dFixture::SetPoint(uint32_t frame, uint16_t point, double x, double y, double z, double w)
{
    // Frame 2, point 1 of 3 points starts at (2 x 3 + 1) x 4 = 28. at() throws for a frame or
    // point outside the shape.
    double* v = &m_pointValues.at((size_t{frame} * m_nShapePoints + point) * 4);
    v[0] = x;
    v[1] = y;
    v[2] = z;
    v[3] = w;
}

void CC3dFixture::SetAnalog(uint32_t frame, uint16_t sample, uint16_t channel, double value)
{
    m_analogValues.at((size_t{frame} * m_nShapeSamples + sample) * m_nShapeChannels + channel) = value;
}

void CC3dFixture::SetGenerator(std::function<double(uint32_t, uint32_t)> generator)
{
    m_generator = std::move(generator);
}

C3dFixtureRecord& CC3dFixture::AddGroup(int8_t number, const std::string& name, const std::string& description)
{
    C3dFixtureRecord r;
    r.bGroup = true;
    r.nId = number;
    r.strName = name;
    r.strDescription = description;
    // The returned reference points into m_records, so any later Add call that grows the vector
    // invalidates it.
    m_records.push_back(r);
    return m_records.back();
}

C3dFixtureRecord& CC3dFixture::AddRaw(int8_t group, const std::string& name, int8_t type, std::vector<uint8_t> dims,
                                      const std::vector<uint8_t>& bytes)
{
    C3dFixtureRecord r;
    r.nId = group;
    r.strName = name;
    r.nType = type;
    r.dims = std::move(dims);
    r.values = bytes;
    m_records.push_back(r);
    return m_records.back();
}

C3dFixtureRecord& CC3dFixture::AddChars(int8_t group, const std::string& name, std::vector<uint8_t> dims,
                                        const std::vector<std::string>& strings)
{
    const size_t width = dims.empty() ? 1 : dims[0];
    // Type -1 marks characters; AddBytes, AddWords and AddReals use 1, 2 and 4, the bytes each
    // value takes.
    return AddRaw(group, name, -1, std::move(dims), Padded(strings, width));
}

C3dFixtureRecord& CC3dFixture::AddBytes(int8_t group, const std::string& name, std::vector<uint8_t> dims,
                                        const std::vector<uint8_t>& values)
{
    return AddRaw(group, name, 1, std::move(dims), values);
}

C3dFixtureRecord& CC3dFixture::AddWords(int8_t group, const std::string& name, std::vector<uint8_t> dims,
                                        const std::vector<int16_t>& values)
{
    // Values are encoded in m_format at this point, so changing m_format later leaves these bytes
    // in the old format.
    std::vector<uint8_t> bytes(values.size() * 2);
    for (size_t i = 0; i < values.size(); ++i)
        PutWord(m_format, bytes.data() + 2 * i, static_cast<uint16_t>(values[i]));
    return AddRaw(group, name, 2, std::move(dims), bytes);
}

C3dFixtureRecord& CC3dFixture::AddReals(int8_t group, const std::string& name, std::vector<uint8_t> dims,
                                        const std::vector<float>& values)
{
    std::vector<uint8_t> bytes(values.size() * 4);
    for (size_t i = 0; i < values.size(); ++i)
        PutReal(m_format, bytes.data() + 4 * i, values[i]);
    return AddRaw(group, name, 4, std::move(dims), bytes);
}

// Reads m_nPoints, the frame range, m_nShapeChannels and m_nAnalogSamples as they stand, so it
// belongs after SetShape. Parameters name their group by its positive number: 1 for POINT, 2 for
// ANALOG.
void CC3dFixture::AddStandardParameters()
{
    AddGroup(-1, "POINT", "3-D point parameters");
    AddWords(1, "USED", {}, {static_cast<int16_t>(m_nPoints)});
    AddReals(1, "SCALE", {}, {m_fScale});
    AddReals(1, "RATE", {}, {m_fFrameRate});
    AddWords(1, "FRAMES", {}, {static_cast<int16_t>(m_nLastFrame - m_nFirstFrame + 1)});
    // Written as 0 here; AppendRecord puts in the real data block when the section is built.
    AddWords(1, "DATA_START", {}, {0});
    std::vector<std::string> labels;
    for (uint16_t p = 0; p < m_nPoints; ++p)
        labels.push_back("PT" + std::to_string(p + 1));
    AddChars(1, "LABELS", {4, static_cast<uint8_t>(m_nPoints)}, labels);
    AddGroup(-2, "ANALOG", "Analog data parameters");
    const uint16_t channels = m_nShapeChannels;
    AddWords(2, "USED", {}, {static_cast<int16_t>(channels)});
    // The default 50 frames per second with 4 samples per frame gives an analog rate of 200.
    AddReals(2, "RATE", {}, {m_fFrameRate * m_nAnalogSamples});
    AddReals(2, "SCALE", {static_cast<uint8_t>(channels)}, std::vector<float>(channels, 0.5f));
    AddWords(2, "OFFSET", {static_cast<uint8_t>(channels)}, std::vector<int16_t>(channels, 0));
    AddReals(2, "GEN_SCALE", {}, {1.0f});
    labels.clear();
    for (uint16_t c = 0; c < channels; ++c)
        labels.push_back("CH" + std::to_string(c + 1));
    AddChars(2, "LABELS", {4, static_cast<uint8_t>(channels)}, labels);
}

void CC3dFixture::AddEvent(const std::string& label, float time, uint8_t display)
{
    // Only the first 18 events reach the header, each label cut to 4 characters.
    m_events.push_back({label, time, display});
}

namespace {

void AppendRecord(ProcessorFormat format, const C3dFixtureRecord& r, uint16_t dataBlock, std::vector<uint8_t>& out)
{
    // Layout: name length (negated when locked), id, name, and a two-byte distance to the next
    // record. Then comes the group's description, or the parameter's type, dimension count,
    // dimensions, values and description.
    const int length = static_cast<int>(r.strName.size());
    out.push_back(static_cast<uint8_t>(r.bLocked ? -length : length));
    out.push_back(static_cast<uint8_t>(r.nId));
    out.insert(out.end(), r.strName.begin(), r.strName.end());
    const size_t offsetAt = out.size();
    out.resize(out.size() + 2);
    if (r.bGroup) {
        out.push_back(static_cast<uint8_t>(r.strDescription.size()));
    } else {
        out.push_back(static_cast<uint8_t>(r.nType));
        out.push_back(static_cast<uint8_t>(r.bDimCountSet ? r.nDimCount : static_cast<int>(r.dims.size())));
        out.insert(out.end(), r.dims.begin(), r.dims.end());
        // valuesAt lets a one-word POINT:DATA_START be overwritten with dataBlock. A dataBlock of
        // 0, as DataOffset passes, leaves the value as added.
        const size_t valuesAt = out.size();
        out.insert(out.end(), r.values.begin(), r.values.end());
        // POINT:DATA_START follows wherever the data section ends up.
        if (dataBlock && r.nId == 1 && r.strName == "DATA_START" && r.nType == 2 && r.values.size() == 2)
            CC3dFixture::PutWord(format, out.data() + valuesAt, dataBlock);
        out.push_back(static_cast<uint8_t>(r.strDescription.size()));
    }
    out.insert(out.end(), r.strDescription.begin(), r.strDescription.end());
    // The distance runs from the offset word to the record's end: group POINT with its
    // 20-character description gives 2 + 1 + 20 = 23.
    const int16_t distance = r.bOffsetSet ? r.nOffset : static_cast<int16_t>(out.size() - offsetAt);
    CC3dFixture::PutWord(format, out.data() + offsetAt, static_cast<uint16_t>(distance));
}

}  // namespace

std::vector<uint8_t> CC3dFixture::ParameterSection(uint16_t dataBlock) const
{
    std::vector<uint8_t> out = {1, 0x50, 0, 0};
    out[3] = static_cast<uint8_t>(m_nProcessorByte >= 0 ? m_nProcessorByte : 83 + static_cast<int>(m_format));
    for (size_t i = 0; i < m_records.size(); ++i)
        AppendRecord(m_format, m_records[i], dataBlock, out);
    out.push_back(0);  // a name length of 0 ends the section
    out.push_back(0);
    PadToBlock(out);
    // Counted after padding, so 600 bytes of records pad to 1024 and give 2 blocks.
    out[2] = static_cast<uint8_t>(m_nSectionBlocks >= 0 ? m_nSectionBlocks : static_cast<int>(out.size() / kBlock));
    return out;
}

size_t CC3dFixture::DataOffset() const
{
    // An explicit data block takes precedence: block 4 starts at 1536.
    if (m_nDataBlock != 0)
        return (m_nDataBlock - size_t{1}) * kBlock;
    // Without a parameter section, the data follows the header block at 512.
    if (!m_bWriteParamSection || m_nParamBlock <= 1)
        return kBlock;
    // By default block 2 starts at 512, and a one-block section brings the data to 1024, block 3.
    return (m_nParamBlock - size_t{1}) * kBlock + ParameterSection(0).size();
}

double CC3dFixture::FrameValue(uint32_t frame, uint32_t value) const
{
    if (m_generator)
        return m_generator(frame, value);
    const uint32_t pointValues = 4u * m_nShapePoints;
    // Each frame holds 4 values per point first, then the analog samples. With 2 points, values 0
    // to 7 are points and 8 onwards are analog.
    if (value < pointValues)
        return m_pointValues[size_t{frame} * pointValues + value];
    const uint32_t perFrame = uint32_t{m_nShapeChannels} * m_nShapeSamples;
    return m_analogValues[size_t{frame} * perFrame + value - pointValues];
}

void CC3dFixture::PutSample(uint8_t* dest, double value) const
{
    if (m_bReal) {
        PutReal(m_format, dest, static_cast<float>(value));
        return;
    }
    // Integer samples round half away from zero and saturate: -2.5 gives -3, and 40000 gives
    // 32767.
    const double r = std::clamp(std::round(value), -32768.0, 32767.0);
    PutWord(m_format, dest, static_cast<uint16_t>(static_cast<int16_t>(r)));
}

void CC3dFixture::AppendFrames(std::vector<uint8_t>& out) const
{
    const size_t valueSize = m_bReal ? 4 : 2;
    // A generator fills the layout the header gives; the tables keep the layout of
    // SetShape, whatever header fields a test changes afterwards.
    const uint32_t values = m_generator ? 4u * m_nPoints + m_nAnalogPerFrame
                                        : 4u * m_nShapePoints + uint32_t{m_nShapeChannels} * m_nShapeSamples;
    const uint32_t frames = m_generator ? uint32_t{m_nLastFrame} - m_nFirstFrame + 1 : m_nShapeFrames;
    size_t at = out.size();
    out.resize(at + size_t{frames} * values * valueSize);
    for (uint32_t f = 0; f < frames; ++f)
        for (uint32_t v = 0; v < values; ++v, at += valueSize)
            PutSample(out.data() + at, FrameValue(f, v));
}

std::vector<uint8_t> CC3dFixture::Build() const
{
    std::vector<uint8_t> out(kBlock, 0);
    out[0] = m_nParamBlock;
    out[1] = m_nKey;
    // The data offset is computed first, since word 9 and POINT:DATA_START both name the data
    // block.
    const size_t dataOffset = DataOffset();
    PutWord(out, 2, m_nPoints);
    PutWord(out, 4, m_nAnalogPerFrame);
    PutWord(out, 6, m_nFirstFrame);
    PutWord(out, 8, m_nLastFrame);
    PutWord(out, 10, m_nMaxGap);
    PutReal(out, 12, m_fScale);
    // Offset 1024 gives block 1024 / 512 + 1 = 3.
    const uint16_t dataBlock = m_nDataBlock ? m_nDataBlock : static_cast<uint16_t>(dataOffset / kBlock + 1);
    // Byte 16 holds the data-block word, which may be overridden to disagree with where the data
    // really goes.
    PutWord(out, 16, m_nHeaderDataBlock >= 0 ? static_cast<uint16_t>(m_nHeaderDataBlock) : dataBlock);
    PutWord(out, 18, m_nAnalogSamples);
    PutReal(out, 20, m_fFrameRate);
    PutWord(out, 298, m_nEventKey);
    PutWord(out, 300, static_cast<uint16_t>(m_nEventCount >= 0 ? m_nEventCount : static_cast<int>(m_events.size())));
    // 72 blanks make 18 four-character label slots, so shorter labels stay blank-padded.
    std::memset(out.data() + 396, ' ', 72);
    for (size_t i = 0; i < m_events.size() && i < 18; ++i) {
        // Event times start at 304 and display flags at 376, one per event.
        PutReal(out, 304 + 4 * i, m_events[i].fTime);
        out[376 + i] = m_events[i].nDisplay;
        std::memcpy(out.data() + 396 + 4 * i, m_events[i].strLabel.data(), std::min<size_t>(4, m_events[i].strLabel.size()));
    }
    if (m_bWriteParamSection && m_nParamBlock > 1) {
        const std::vector<uint8_t> section = ParameterSection(dataBlock);
        // Zeros fill any blocks between the header and m_nParamBlock, such as blocks 2 and 3 when
        // it is 4.
        out.resize(std::max(out.size(), (m_nParamBlock - size_t{1}) * kBlock), 0);
        out.insert(out.end(), section.begin(), section.end());
    }
    std::vector<uint8_t> frames;
    AppendFrames(frames);
    // Frames are copied at dataOffset over anything already there, and the file grows with zeros
    // where needed.
    out.resize(std::max(out.size(), dataOffset + frames.size()), 0);
    std::copy(frames.begin(), frames.end(), out.begin() + static_cast<std::ptrdiff_t>(dataOffset));
    if (m_bPadToBlock)
        PadToBlock(out);
    return out;
}

bool CC3dFixture::Write(const std::string& path) const
{
    const std::vector<uint8_t> bytes = Build();
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file)
        return false;
    // True only when every byte was written and the flush succeeded.
    return std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() && std::fflush(file.get()) == 0;
}
