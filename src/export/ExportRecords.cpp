/*
 * Turns record fields into the words and numbers the writers print: type names, event status, and
 * decoded 4-byte value cells.
 */
#include "export/ExportRecords.h"

#include <bit>

std::string_view DataTypeName(int type)
{
    switch (type) {
    case 1: return "BYTE";
    case 2: return "INT";
    case 4: return "FLOAT";
    case -1: return "CHAR";
    default: return {};
    }
}

std::string_view EventStatusText(int display)
{
    return display == 0 ? "OFF" : "ON";
}

bool CellIsInteger(int type)
{
    return type == 1 || type == 2;
}

int64_t CellAsInteger(int type, uint32_t cell)
{
    // Type 1 reads the low byte signed, so cell 0xFF gives -1. Every other type reads the low 16
    // bits signed.
    if (type == 1)
        return static_cast<int8_t>(cell & 0xFFu);
    return static_cast<int16_t>(cell & 0xFFFFu);
}

float CellAsReal(uint32_t cell)
{
    return std::bit_cast<float>(cell);
}
