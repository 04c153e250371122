/*
 * Decodes a little-endian C3D file into its 512-byte header block, its group and parameter records
 * and its 16-bit data values, so tests can check a writer against it. DecodeC3d finds the
 * parameter section from header byte 0. It walks the records with ReadRecord until a zero
 * name-length byte. It then checks POINT:DATA_START against the header and reads the data section,
 * whose length must match the header's frame and value counts exactly. Group and Param look
 * records up by exact name, and Param ties a parameter to its group through the negated group
 * number.
 */
#include "analog/vad/C3dDecoder.h"

#include <cstring>

namespace {

int8_t S8(const std::vector<uint8_t>& b, std::size_t at) { return static_cast<int8_t>(b.at(at)); }
int16_t S16(const std::vector<uint8_t>& b, std::size_t at)
{
    return static_cast<int16_t>(b.at(at) | (b.at(at + 1) << 8));
}

// Copies size bytes from p; false when they would run past the end of the file.
template <class Bytes> bool Take(const std::vector<uint8_t>& b, std::size_t p, std::size_t size, Bytes& out)
{
    // Comparing size with what remains after p, rather than p + size with the length, cannot wrap
    // for a huge size.
    if (p > b.size() || size > b.size() - p)
        return false;
    out.assign(b.begin() + static_cast<std::ptrdiff_t>(p), b.begin() + static_cast<std::ptrdiff_t>(p + size));
    return true;
}

std::string ReadRecord(const std::vector<uint8_t>& b, std::size_t& at, DecodedRecord& r, bool& group)
{
    const std::string pastTheEnd = "a record at " + std::to_string(at) + " runs past the end of the file";
    r.nameLength = S8(b, at);
    r.id = S8(b, at + 1);
    // The stored length is negated for a locked record, so its absolute value is the number of
    // name bytes; for example, 0xFA reads as -6 for the six bytes of "ANALOG".
    const std::size_t length = static_cast<std::size_t>(r.nameLength < 0 ? -r.nameLength : r.nameLength);
    if (!Take(b, at + 2, length, r.name))
        return pastTheEnd;
    const std::size_t offsetAt = at + 2 + length;
    // The 16-bit offset counts from its own first byte to the next record, which lets the final
    // check confirm that every field in between was read exactly.
    const std::size_t next = offsetAt + S16(b, offsetAt);
    std::size_t p = offsetAt + 2;
    // Groups carry a negative number and have no type, dimensions or data.
    group = r.id < 0;
    if (!group) {
        r.type = S8(b, p++);
        const int dims = S8(b, p++);
        std::size_t count = 1;
        for (int d = 0; d < dims; ++d) {
            r.dims.push_back(b.at(p++));
            count *= static_cast<std::size_t>(r.dims.back());
        }
        // The element size is the absolute type, and with no dimensions the count stays 1: a
        // scalar of type 4 takes 4 bytes, and 3 by 4 by 1 reals take 48.
        const std::size_t size = count * static_cast<std::size_t>(r.type < 0 ? -r.type : r.type);
        if (!Take(b, p, size, r.data))
            return pastTheEnd;
        p += size;
    }
    const std::size_t descLength = b.at(p++);
    if (!Take(b, p, descLength, r.description))
        return pastTheEnd;
    p += descLength;
    if (p != next)
        return "record " + r.name + " ends at " + std::to_string(p) + ", its offset says " + std::to_string(next);
    at = next;
    return {};
}

}  // namespace

float DecodedRecord::Real(std::size_t i) const
{
    float v = 0;
    // The bytes are copied in host order, which matches the file only on a little-endian host.
    std::memcpy(&v, &data.at(4 * i), 4);
    return v;
}

int DecodedRecord::Word(std::size_t i) const { return S16(data, 2 * i); }
unsigned DecodedRecord::UWord(std::size_t i) const { return static_cast<uint16_t>(S16(data, 2 * i)); }

std::string DecodedRecord::Text(std::size_t i) const
{
    const std::size_t width = static_cast<std::size_t>(dims.at(0));
    std::string s(data.begin() + width * i, data.begin() + width * (i + 1));
    // A string of blanks only comes back empty, since npos + 1 wraps to 0.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

float DecodedC3d::Real(std::size_t at) const
{
    float v = 0;
    std::memcpy(&v, &header.at(at), 4);
    return v;
}

const DecodedRecord* DecodedC3d::Group(const std::string& name) const
{
    for (const DecodedRecord& g : groups)
        if (g.name == name)
            return &g;
    return nullptr;
}

const DecodedRecord* DecodedC3d::Param(const std::string& group, const std::string& name) const
{
    const DecodedRecord* g = Group(group);
    for (const DecodedRecord& p : params)
        if (g && p.id == -g->id && p.name == name)
            return &p;
    return nullptr;
}

std::string DecodeC3d(const std::vector<uint8_t>& b, DecodedC3d& out)
{
    if (b.size() < 1024 || b[1] != 0x50)
        return "no C3D header";
    out.header.assign(b.begin(), b.begin() + 512);
    // Byte 0 numbers the first parameter block from 1, so a value of 2 puts the section at 512;
    // bytes 2 and 3 of that block hold the block count and the processor.
    std::size_t at = 512 * (b[0] - 1u);
    out.paramBlocks = b.at(at + 2);
    out.processor = b.at(at + 3);
    at += 4;
    while (S8(b, at) != 0) {
        DecodedRecord r;
        bool group = false;
        if (std::string error = ReadRecord(b, at, r, group); !error.empty())
            return error;
        (group ? out.groups : out.params).push_back(r);
    }
    out.end = at + 1;
    const DecodedRecord* start = out.Param("POINT", "DATA_START");
    if (!start || start->UWord(0) != out.Word(16))
        return "POINT:DATA_START does not name the header's data start";
    // Header words at bytes 6 and 8 are the first and last frame, and the word at byte 4 is the
    // values per frame; frames 1 to 500 of 160 values need exactly 512 × (start − 1) + 160000
    // bytes.
    const std::size_t frames = out.Word(8) - out.Word(6) + 1u;
    const std::size_t values = frames * out.Word(4);
    const std::size_t first = 512 * (out.Word(16) - 1u);
    // Trailing bytes fail here as well as missing ones.
    if (b.size() != first + 2 * values)
        return "the data section holds " + std::to_string(b.size() - first) + " bytes";
    for (std::size_t i = 0; i < values; ++i)
        out.data.push_back(S16(b, first + 2 * i));
    return {};
}
