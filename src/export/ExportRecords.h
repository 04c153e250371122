#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the DST and text block writers need of a group, parameter or event record. The
// C3D records and the analog families' records share one layout, so the templates
// below build these views from any of them.

struct GroupFields {
    std::string_view m_strName;
    std::string_view m_strDescription;
    bool m_bLocked = false;
    int m_nNumber = 0;
};

struct ParamFields {
    std::string_view m_strName;
    std::string_view m_strDescription;
    std::string_view m_strGroupName;  // first group of the parameter's number; empty when none
    bool m_bLocked = false;
    int m_nGroup = 0;
    int m_nType = 0;  // -1 CHAR, 1 BYTE, 2 INT, 4 FLOAT; others keep no values
    std::span<const uint8_t> m_dims;
    int m_nCount = 0;
    std::span<const uint32_t> m_cells;        // 4-byte cells of BYTE, INT and FLOAT values
    std::span<const std::string> m_strings;   // CHAR values
};

struct EventFields {
    std::string_view m_strLabel;
    float m_fTime = 0.0f;
    int m_nDisplay = 0;
};

// "BYTE", "INT", "FLOAT", "CHAR", or empty for a type that keeps no values.
std::string_view DataTypeName(int type);
// "OFF" for a display flag of 0, "ON" for any other.
std::string_view EventStatusText(int display);
// Element i of a numeric parameter as it is written: BYTE and INT as signed integers.
bool CellIsInteger(int type);
int64_t CellAsInteger(int type, uint32_t cell);
float CellAsReal(uint32_t cell);

template <class Group>
GroupFields MakeGroupFields(const Group& group)
{
    return {group.m_strName, group.m_strDescription, group.m_bLocked != 0, group.m_nNumber};
}

// Name of the first group whose number equals the parameter's in absolute value.
template <class Groups>
std::string_view GroupNameOf(const Groups& groups, int paramGroup)
{
    const int wanted = paramGroup < 0 ? -paramGroup : paramGroup;
    for (const auto& group : groups) {
        const int number = group.m_nNumber < 0 ? -group.m_nNumber : group.m_nNumber;
        if (number == wanted)
            return group.m_strName;
    }
    return {};
}

template <class Param, class Groups>
ParamFields MakeParamFields(const Param& param, const Groups& groups)
{
    ParamFields f;
    f.m_strName = param.m_strName;
    f.m_strDescription = param.m_strDescription;
    f.m_strGroupName = GroupNameOf(groups, param.m_nGroup);
    f.m_bLocked = param.m_bLocked != 0;
    f.m_nGroup = param.m_nGroup;
    f.m_nType = param.m_nType;
    f.m_dims = std::span<const uint8_t>(param.m_pDims.data(), param.m_pDims.size());
    f.m_nCount = param.m_nCount;
    f.m_cells = std::span<const uint32_t>(param.m_pValues.data(), param.m_pValues.size());
    f.m_strings = std::span<const std::string>(param.m_arrStrings.data(), param.m_arrStrings.size());
    return f;
}

template <class Event>
EventFields MakeEventFields(const Event& event)
{
    return {event.m_strLabel, event.m_fTime, event.m_nDisplay};
}
