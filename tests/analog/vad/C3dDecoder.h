#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A small Intel-only C3D decoder written for these tests alone, so the VAD writer is
// checked against more than the program's own reader. Names compare exactly.
struct DecodedRecord {
    int nameLength = 0;  // as stored: negative when locked
    int id = 0;          // group number (negative) or owning group (positive)
    std::string name;
    int type = 0;
    std::vector<int> dims;
    std::vector<uint8_t> data;
    std::string description;

    float Real(std::size_t i) const;
    int Word(std::size_t i) const;  // signed
    unsigned UWord(std::size_t i) const;
    std::string Text(std::size_t i) const;  // string i without its padding blanks
};

struct DecodedC3d {
    std::vector<uint8_t> header;  // block 1
    unsigned Word(std::size_t at) const { return header[at] | (header[at + 1] << 8); }
    float Real(std::size_t at) const;

    int paramBlocks = 0;  // byte 2 of the parameter section
    int processor = 0;
    std::size_t end = 0;  // E: the position after the closing zero byte
    std::vector<DecodedRecord> groups;
    std::vector<DecodedRecord> params;
    std::vector<int16_t> data;  // every analog value of every frame, from the data start

    const DecodedRecord* Group(const std::string& name) const;
    const DecodedRecord* Param(const std::string& group, const std::string& name) const;
};

// Decodes the bytes; an empty text on success, else what was wrong.
std::string DecodeC3d(const std::vector<uint8_t>& bytes, DecodedC3d& out);
