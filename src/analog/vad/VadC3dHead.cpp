/*
 * Lays out in memory the header block and parameter section of a C3D file built from a VAD reader.
 * BuildVadC3dHead first refuses frame counts and sizes the format cannot carry. It then appends
 * the parameter-section header, the groups and the records from MakeVadC3dRecords after a zeroed
 * first block, and pads to whole blocks. Only then is the data start known; it is patched into the
 * DATA_START record, and WriteHeaderBlock fills block 1 last with it.
 */
#include "analog/vad/VadC3dHead.h"

#include "analog/vad/Vad.h"
#include "analog/vad/VadC3dRecords.h"

#include <bit>
#include <cstring>

namespace {

constexpr const char* kDoesNotFit = "a count or a text does not fit its C3D field";
constexpr uint8_t kKey = 0x50;
constexpr uint8_t kIntel = 0x54;
constexpr std::size_t kMaxText = 255;
constexpr int kMaxOffset = 32767;     // read as a signed word, more ends the walk
constexpr std::size_t kMaxParamBlocks = 255;

void PutWord(std::vector<uint8_t>& out, std::size_t at, uint16_t v)
{
    // Low byte first: 0x1234 is stored as 0x34, 0x12.
    out[at] = static_cast<uint8_t>(v & 0xFF);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
}

void AppendWord(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void AppendReal(std::vector<uint8_t>& out, float v)
{
    // The float's bit pattern goes out as two little-endian words, low word first, giving its four
    // bytes in little-endian order.
    const uint32_t bits = std::bit_cast<uint32_t>(v);
    AppendWord(out, static_cast<uint16_t>(bits & 0xFFFF));
    AppendWord(out, static_cast<uint16_t>(bits >> 16));
}

void AppendText(std::vector<uint8_t>& out, const std::string& text)
{
    out.insert(out.end(), text.begin(), text.end());
}

bool TextsFit(const CParam& p)
{
    // Names are held to 127 characters so the negated length of a locked record still fits one
    // signed byte.
    if (p.m_strName.size() > 127 || p.m_strDescription.size() > kMaxText)
        return false;
    for (const std::string& s : p.m_arrStrings)
        if (s.size() > kMaxText)
            return false;
    return true;
}

// The values as C3D stores them: strings blank-padded to the first dimension, bytes,
// words or reals from the cells.
std::vector<uint8_t> ValueBytes(const CParam& p)
{
    std::vector<uint8_t> out;
    if (p.m_nType == -1) {
        // A string record with no dimensions gets width 0, so its strings add no bytes.
        const std::size_t width = p.m_pDims.empty() ? 0 : p.m_pDims[0];
        for (const std::string& s : p.m_arrStrings) {
            AppendText(out, s.substr(0, width));
            // Each string is cut or blank-padded to the width: "ABC" at width 5 becomes "ABC  ".
            out.insert(out.end(), width - std::min(width, s.size()), ' ');
        }
        return out;
    }
    // The loop stops at m_nCount or at the stored cells, whichever comes first, so missing cells
    // add nothing.
    for (int i = 0; i < p.m_nCount && static_cast<std::size_t>(i) < p.m_pValues.size(); ++i) {
        const uint32_t cell = p.m_pValues[static_cast<std::size_t>(i)];
        if (p.m_nType == 1)
            out.push_back(static_cast<uint8_t>(cell & 0xFF));
        else if (p.m_nType == 2)
            AppendWord(out, static_cast<uint16_t>(cell & 0xFFFF));
        else if (p.m_nType == 4)
            AppendReal(out, std::bit_cast<float>(cell));
    }
    return out;
}

bool AppendGroup(std::vector<uint8_t>& out, const CGroup& g)
{
    if (g.m_strName.size() > 127 || g.m_strDescription.size() > kMaxText)
        return false;
    const int length = static_cast<int>(g.m_strName.size());
    // A locked record stores its name length negated: a locked 6-character name gives 0xFA.
    out.push_back(static_cast<uint8_t>(g.m_bLocked ? -length : length));
    out.push_back(static_cast<uint8_t>(g.m_nNumber));
    AppendText(out, g.m_strName);
    // The offset to the next group counts itself (2 bytes), the description length byte and the
    // description: a 17-character description gives 20.
    AppendWord(out, static_cast<uint16_t>(g.m_strDescription.size() + 3));
    out.push_back(static_cast<uint8_t>(g.m_strDescription.size()));
    AppendText(out, g.m_strDescription);
    return true;
}

// Appends the record; valueAt gets the position of its values. False when a field
// cannot hold what the record needs.
bool AppendParam(std::vector<uint8_t>& out, const CParam& p, std::size_t& valueAt)
{
    if (!TextsFit(p))
        return false;
    const std::vector<uint8_t> values = ValueBytes(p);
    // The offset counts itself, the type and dimension-count bytes, and the description length
    // byte (5 in all), plus the dimensions, values and description. One dimension, 4 value bytes
    // and a 10-character description give 20.
    const std::size_t offset = p.m_pDims.size() + p.m_strDescription.size() + values.size() + 5;
    if (offset > kMaxOffset)
        return false;
    const int length = static_cast<int>(p.m_strName.size());
    out.push_back(static_cast<uint8_t>(p.m_bLocked ? -length : length));
    out.push_back(static_cast<uint8_t>(p.m_nGroup));
    AppendText(out, p.m_strName);
    AppendWord(out, static_cast<uint16_t>(offset));
    out.push_back(static_cast<uint8_t>(p.m_nType));
    out.push_back(static_cast<uint8_t>(p.m_pDims.size()));
    out.insert(out.end(), p.m_pDims.begin(), p.m_pDims.end());
    // After the loop this holds the value position of the last record, which is DATA_START.
    valueAt = out.size();
    out.insert(out.end(), values.begin(), values.end());
    out.push_back(static_cast<uint8_t>(p.m_strDescription.size()));
    AppendText(out, p.m_strDescription);
    return true;
}

// Frame counts the C3D header can carry; the reason of the refusal otherwise.
const char* CheckFrames(const CVad& vad, uint32_t perFrame)
{
    // A zero from SamplesPerVideoFrame (no video rate, or under one sample per frame) ends here.
    if (perFrame < 1)
        return "no whole analog sample per video frame";
    // 10 samples per channel at 16 per frame would give no video frame.
    if (vad.m_nFrames / perFrame == 0)
        return "less than one video frame of samples";
    // The header stores channels × samples per frame in one word: 8 channels at 16 per frame give
    // 128.
    if (static_cast<uint64_t>(vad.m_nChannels) * perFrame > 0xFFFF)
        return "more than 65535 analog values per frame";
    return nullptr;
}

int PlateCount(const CVad& vad)
{
    const int at = vad.FindParameter("FORCE_PLATFORM", "USED");
    // With no FORCE_PLATFORM USED record, the plate count is 0.
    return at < 0 ? 0 : static_cast<int>(vad.m_params[static_cast<std::size_t>(at)].GetValue(0));
}

void WriteHeaderBlock(VadC3dHead& head, const CVad& vad, float frameRate)
{
    std::vector<uint8_t>& out = head.m_bytes;
    // Byte 0 names block 2 as the start of the parameter section.
    out[0] = 2;
    out[1] = kKey;
    // No 3-D points are written.
    PutWord(out, 2, 0);
    PutWord(out, 4, static_cast<uint16_t>(static_cast<uint32_t>(vad.m_nChannels) * head.m_nSamplesPerFrame));
    PutWord(out, 6, 1);
    // Frames run from 1 to the video frame count.
    PutWord(out, 8, static_cast<uint16_t>(head.m_nFrames));
    PutWord(out, 10, 0);
    std::vector<uint8_t> reals;
    AppendReal(reals, 1.0f);
    AppendReal(reals, frameRate);
    // Bytes 12 to 15 take the scale 1.0 and bytes 20 to 23 the frame rate, both as little-endian
    // reals.
    std::memcpy(&out[12], reals.data(), 4);
    PutWord(out, 16, head.m_nDataStart);
    PutWord(out, 18, static_cast<uint16_t>(head.m_nSamplesPerFrame));
    std::memcpy(&out[20], reals.data() + 4, 4);
}

}  // namespace

bool BuildVadC3dHead(const CVad& vad, VadC3dHead& head, std::string& reason)
{
    const int32_t perFrame = vad.SamplesPerVideoFrame();
    if (const char* refusal = CheckFrames(vad, static_cast<uint32_t>(perFrame))) {
        reason = refusal;
        return false;
    }
    // The reason is set before the size checks, so every later false return carries it.
    reason = kDoesNotFit;
    if (vad.m_nChannels > 255 || PlateCount(vad) > 127)
        return false;
    head.m_nSamplesPerFrame = static_cast<uint32_t>(perFrame);
    head.m_nFrames = vad.m_nFrames / head.m_nSamplesPerFrame;
    // 1000 Hz at 16 samples per frame gives 62.5 Hz, written both in the header and in POINT RATE.
    const float frameRate = vad.m_fAnalogRate / static_cast<float>(perFrame);
    const VadC3dRecords records = MakeVadC3dRecords(vad, frameRate);
    std::vector<uint8_t>& out = head.m_bytes;
    // Block 1 stays zero until WriteHeaderBlock fills it at the end.
    out.assign(VadC3dHead::kBlock, 0);
    out.insert(out.end(), {2, kKey, 0, kIntel});
    for (const CGroup& g : records.m_groups)
        if (!AppendGroup(out, g))
            return false;
    std::size_t valueAt = 0;
    for (const CParam& p : records.m_params)
        if (!AppendParam(out, p, valueAt))
            return false;
    // A zero byte ends the record list.
    out.push_back(0);
    // Rounds up to whole blocks: 1300 bytes give 3 blocks, block 1 and two parameter blocks.
    const std::size_t blocks = (out.size() + VadC3dHead::kBlock - 1) / VadC3dHead::kBlock;  // k
    // blocks - 1 is the parameter block count and must fit the single byte written below.
    if (blocks - 1 > kMaxParamBlocks)
        return false;
    out.resize(blocks * VadC3dHead::kBlock, 0);
    // The data begins after block 1 and the parameter blocks, counting from 1: 3 blocks in the
    // buffer put the data at block 4.
    head.m_nDataStart = static_cast<uint16_t>(blocks + 1);
    out[VadC3dHead::kBlock + 2] = static_cast<uint8_t>(blocks - 1);
    PutWord(out, valueAt, head.m_nDataStart);  // DATA_START is the last record
    WriteHeaderBlock(head, vad, frameRate);
    reason.clear();
    return true;
}
