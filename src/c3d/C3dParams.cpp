/*
 * Parses the header's event table and the parameter section from the bytes in m_head, using the
 * file's processor format for word order and reals. GetParameters walks the records in sequence.
 * In each record, a signed name length marks locking by its sign, the identifier's sign tells a
 * group (negative) from a parameter, and a word offset leads to the next record. ReadParamValues
 * bounds each value block by the 16-bit limits and by the record's end. It then splits character
 * data into strings or stores numbers as 32-bit cells. CheckTrialFrames compares TRIAL frame
 * numbers with the header's.
 */
#include "c3d/C3d.h"

#include "base/ByteReader.h"
#include "base/CommaList.h"
#include "base/SafeMath.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Element counts and value sizes are 16-bit signed numbers in the record model.
constexpr uint64_t kMaxParamUnits = 32767;

// Product of dims[from..], or kMaxParamUnits + 1 once it grows past the limit.
uint64_t DimProduct(const std::vector<uint8_t>& dims, size_t from)
{
    // The product saturates as soon as it passes the limit, so any number of dimensions cannot
    // overflow. For example, {10, 4} gives 40, but {255, 255} gives 32768.
    uint64_t product = 1;
    for (size_t i = from; i < dims.size(); ++i) {
        product *= dims[i];
        if (product > kMaxParamUnits)
            return kMaxParamUnits + 1;
    }
    return product;
}

// Each slice of the first dimension is one string, cut at its own NUL and trimmed.
void SplitStrings(const uint8_t* bytes, size_t size, CParam& param)
{
    // The first dimension is the string width. With no dimensions, the whole block is one string.
    const size_t width = param.m_pDims.empty() ? size : param.m_pDims[0];
    // Dims {4, 3} give 3 strings of 4 bytes each.
    const uint64_t strings = param.m_pDims.size() <= 1 ? 1 : DimProduct(param.m_pDims, 1);
    param.m_arrStrings.reserve(static_cast<size_t>(strings));
    for (uint64_t j = 0; j < strings; ++j) {
        // Clamping begin and length keeps each slice inside the block even if the dimensions claim
        // more bytes.
        const size_t begin = std::min<size_t>(static_cast<size_t>(j) * width, size);
        const size_t length = std::min(width, size - begin);
        const void* nul = length ? std::memchr(bytes + begin, 0, length) : nullptr;
        const size_t cut = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - (bytes + begin)) : length;
        param.m_arrStrings.push_back(TrimWhiteSpace(std::string_view(reinterpret_cast<const char*>(bytes + begin), cut)));
    }
    // This fits int16 because ReadParamValues rejected string counts above 32767.
    param.m_nCount = static_cast<int16_t>(strings);
}

void StoreCells(CByteReader& values, CParam& param)
{
    // m_nCount is already set, so there is one cell per element.
    param.m_pValues.resize(static_cast<size_t>(param.m_nCount));
    for (uint32_t& cell : param.m_pValues) {
        switch (param.m_nType) {
        case 1: cell = values.ReadByte(); break;
        case 2: cell = values.ReadWord(); break;
        // StoreCells is only called for types 1, 2 and 4, so this branch is type 4. The real's
        // bits are copied into the cell unchanged.
        default: {
            const float real = values.ReadReal();
            std::memcpy(&cell, &real, sizeof cell);
        }
        }
    }
}

}  // namespace

void CC3d::GetHeaderEvents()
{
    CByteReader in(m_head.data(), m_head.size(), static_cast<ProcessorFormat>(m_nProcessor));
    // Word n lies at byte 2 * (n - 1), so word 150 is byte 298.
    in.Seek(298);
    const uint16_t key = in.ReadWord();   // word 150: 12345 when events follow
    const uint16_t count = in.ReadWord(); // word 151: number of events
    // The arrays below hold 18 events, so a larger count is rejected outright.
    if (in.Failed() || key != 12345 || count > 18)
        return;
    float times[18];
    uint8_t flags[18];
    char labels[72];
    // The 18 four-byte reals run from byte 304 to 376. The 18 flag bytes follow, and then 72 label
    // bytes (18 × 4) from byte 396.
    in.Seek(304);
    for (float& t : times)
        t = in.ReadReal();
    in.Seek(376);
    in.ReadBytes(flags, sizeof flags);
    in.Seek(396);
    in.ReadBytes(labels, sizeof labels);
    if (in.Failed())
        return;
    // strnlen is used because the label block need not contain a NUL.
    const size_t textLength = strnlen(labels, sizeof labels);
    for (size_t i = 0; i < count; ++i) {
        CEvent event;
        // Event i owns 4 characters. With a text length of 10, event 2 gets 2 characters and event
        // 3 none.
        if (4 * i < textLength)
            event.m_strLabel.assign(labels + 4 * i, std::min<size_t>(4, textLength - 4 * i));
        event.m_fTime = times[i];
        event.m_nDisplay = flags[i];
        // At 100 Hz, a time of 0.505 s gives ceil(50.5 + 1) = 52.
        const double frame = std::ceil(static_cast<double>(m_fFrameRate) * times[i] + 1.0);
        event.m_nFrame = static_cast<int16_t>(safemath::TruncToWord(frame));
        m_events.push_back(std::move(event));
    }
}

// Walks the records until a terminator, a malformed record, the section's end or the
// file's end; the records read so far are kept whatever stops the walk.
void CC3d::GetParameters()
{
    // Block 1 is the file header, so a section must start at block 2 or later.
    if (m_nParamBlock <= 1)
        return;
    CByteReader in(m_head.data(), m_head.size(), static_cast<ProcessorFormat>(m_nProcessor));
    const size_t start = (m_nParamBlock - 1u) * kBlockSize;
    in.Seek(start + 2);
    const uint8_t blocks = in.ReadByte();  // byte 2: blocks in the section
    in.Skip(1);                            // byte 3: processor type
    const size_t sectionEnd = (m_nParamBlock - 1u + blocks) * kBlockSize;
    // A name length of 0 ends the record list.
    int nameLength = in.ReadSignedByte();
    while (in.Good() && nameLength != 0) {
        const int identifier = in.ReadSignedByte();
        if (in.Failed())
            break;
        const bool kept = identifier < 0 ? ReadGroup(in, nameLength, identifier)
                                         : ReadParameter(in, nameLength, identifier);
        // The walk stops on a rejected record, or once the reader reaches the block count given in
        // byte 2.
        if (!kept || in.Offset() >= sectionEnd)
            break;
        nameLength = in.ReadSignedByte();
    }
    // The counts are refreshed from the kept records even when the walk stopped early.
    m_nGroups = static_cast<int>(m_groups.size());
    m_nParams = static_cast<int>(m_params.size());
}

bool CC3d::ReadGroup(CByteReader& in, int nameLength, int identifier)
{
    CGroup group;
    // A negative name length marks a locked record, and its absolute value is the name's length.
    group.m_bLocked = nameLength < 0 ? 1 : 0;
    group.m_strName = in.ReadText(static_cast<size_t>(std::abs(nameLength)));
    group.m_nNumber = identifier;
    // The offset to the next record is counted from the offset word itself.
    const size_t noted = in.Offset();
    const int16_t offset = in.ReadSignedWord();
    if (in.Failed() || offset < 0)
        return false;
    const uint8_t descriptionLength = in.ReadByte();
    group.m_strDescription = in.ReadText(descriptionLength);
    if (in.Failed())
        return false;
    // The reader jumps to the next record by the offset, whatever the description actually
    // occupied.
    in.Seek(noted + static_cast<size_t>(offset));
    m_groups.push_back(std::move(group));
    return true;
}

bool CC3d::ReadParameter(CByteReader& in, int nameLength, int identifier)
{
    CParam param;
    param.m_bLocked = nameLength < 0 ? 1 : 0;
    param.m_strName = in.ReadText(static_cast<size_t>(std::abs(nameLength)));
    param.m_nGroup = identifier;
    const size_t noted = in.Offset();
    const int16_t offset = in.ReadSignedWord();
    if (in.Failed() || offset < 0)
        return false;
    // With offset 0 this is the last record, bounded only by the file.
    const size_t recordEnd = offset > 0 ? noted + static_cast<size_t>(offset) : in.Size();
    if (!ReadParamValues(in, param, recordEnd))
        return false;
    // A description length of zero or below means no description.
    const int descriptionLength = in.ReadSignedByte();
    if (descriptionLength > 0)
        param.m_strDescription = in.ReadText(static_cast<size_t>(descriptionLength));
    if (in.Failed())
        return false;
    in.Seek(noted + static_cast<size_t>(offset));
    m_params.push_back(std::move(param));
    return true;
}

// Type, dimensions and values; false for a record that overflows the 16-bit counts,
// runs past its own end or past the file.
bool CC3d::ReadParamValues(CByteReader& in, CParam& param, size_t recordEnd)
{
    // The types are -1 for character, 1 for byte, 2 for 16-bit word and 4 for real.
    param.m_nType = in.ReadSignedByte();
    const int dimCount = in.ReadSignedByte();
    if (in.Failed() || dimCount < 0)
        return false;
    param.m_nDims = static_cast<uint8_t>(dimCount);
    param.m_pDims.resize(param.m_nDims);
    if (!in.ReadBytes(param.m_pDims.data(), param.m_pDims.size()))
        return false;
    const uint64_t elements = DimProduct(param.m_pDims, 0);
    // Type 2 with dims {3, 2} gives 6 elements and 12 bytes.
    const uint64_t valueBytes = static_cast<uint64_t>(std::abs(param.m_nType)) * elements;
    if (elements > kMaxParamUnits || valueBytes > kMaxParamUnits)
        return false;
    // This check matters when the first dimension is 0. Dims {0, 255, 255} hold no bytes yet would
    // name 65025 strings.
    if (param.m_nType == -1 && param.m_pDims.size() > 1 && DimProduct(param.m_pDims, 1) > kMaxParamUnits)
        return false;
    // The values must end within both the record and the buffer.
    if (in.Offset() + valueBytes > recordEnd || valueBytes > in.Remaining())
        return false;
    param.m_nCount = static_cast<int16_t>(elements);
    std::vector<uint8_t> raw(static_cast<size_t>(valueBytes));
    in.ReadBytes(raw.data(), raw.size());
    if (param.m_nType == -1) {
        SplitStrings(raw.data(), raw.size(), param);
    } else if (param.m_nType == 1 || param.m_nType == 2 || param.m_nType == 4) {
        CByteReader values(raw.data(), raw.size(), in.Format());
        StoreCells(values, param);
    }
    return true;
}

bool CC3d::CheckTrialFrames() const
{
    const CParam* start = GetParam("TRIAL", "ACTUAL_START_FIELD");
    const CParam* end = GetParam("TRIAL", "ACTUAL_END_FIELD");
    // Only numeric values can be compared: character parameters and types whose
    // values were dropped pass, as do fewer than two elements.
    const auto comparable = [](const CParam* p) { return p && p->m_nCount >= 2 && p->HasCell(1); };
    if (!comparable(start) || !comparable(end))
        return true;
    // A frame is two 16-bit words, low word first, so 100 and 1 give 100 + 65536 = 65636.
    const auto frame = [](const CParam* p) {
        return uint32_t{safemath::TruncToWord(p->GetSignedValue(0))} |
               (uint32_t{safemath::TruncToWord(p->GetSignedValue(1))} << 16);
    };
    return frame(start) == m_nFirstFrame && frame(end) == m_nLastFrame;
}
