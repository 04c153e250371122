#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One parameter record of a C3D parameter section. Numeric values live in 4-byte
// cells: type 1 uses the low byte, type 2 the low 16 bits (a signed word), type 4 the
// whole cell as an IEEE real; character parameters keep strings instead.
class CParam {
public:
    // Element index as a number: 0.0 outside 0 .. m_nCount - 1, for character
    // parameters and for types other than 1, 2 and 4; a byte reads unsigned (0 to 255).
    double GetValue(int index) const;
    // The same with a byte read signed (-128 to 127), as the value accessors read it.
    double GetSignedValue(int index) const;
    // True when element index has a numeric cell.
    bool HasCell(int index) const;

    int8_t ByteAt(int index) const { return static_cast<int8_t>(m_pValues[index] & 0xFFu); }
    int16_t WordAt(int index) const { return static_cast<int16_t>(m_pValues[index] & 0xFFFFu); }
    float RealAt(int index) const;

    std::string m_strName;
    int m_bLocked = 0;
    int m_nGroup = 0;              // owning group's number as a positive value
    std::string m_strDescription;
    int16_t m_nType = 0;           // -1 character, 1 byte, 2 integer, 4 real
    std::vector<uint32_t> m_pValues;        // one cell per element (types 1, 2, 4), else empty
    std::vector<std::string> m_arrStrings;  // character parameters only
    uint8_t m_nDims = 0;                    // number of dimensions, 0 to 127
    std::vector<uint8_t> m_pDims;           // the m_nDims dimension sizes
    int16_t m_nCount = 0;  // product of the dimensions; strings for character parameters
};
