#pragma once
#include "export/Group.h"
#include "export/Param.h"

#include <string>
#include <vector>

// The groups and parameters of one data file and the reads every reader makes of them:
// lookup by group and name, element values, and the analog scaling (ANALOG:GEN_SCALE,
// ANALOG:SCALE, ANALOG:OFFSET) with the reader's own offset where the file gives none.
class CParamTable {
public:
    explicit CParamTable(float defaultOffset) : m_fDefaultOffset(defaultOffset) {}

    // Drops every group and parameter.
    void ClearParams();

    // Index into m_params of group:name (both compared ignoring ASCII case, first group
    // of that name only), or -1.
    int FindParameter(const std::string& group, const std::string& name) const;
    // The same parameter as a pointer, null when missing.
    const CParam* GetParam(const std::string& group, const std::string& name) const;
    // Element index of group:name as a number (a byte read signed), or fallback when the
    // parameter is missing, holds characters or has too few elements.
    float GetElement(const std::string& group, const std::string& name, int index, float fallback) const;
    // Element index as text: bytes and words as integers, reals with decimals; empty when
    // there is no numeric element there.
    static std::string FormatParamValue(const CParam* param, int index, int decimals);

    // ANALOG:GEN_SCALE, else 1.
    float GetGeneralScale() const;
    // ANALOG:SCALE of a channel (from 0), else 1.
    float GetAnalogScale(int channel) const;
    // ANALOG:OFFSET of a channel (from 0), else the default offset.
    float GetAnalogOffset(int channel) const;

    std::vector<CGroup> m_groups;
    int m_nGroups = 0;
    std::vector<CParam> m_params;
    int m_nParams = 0;

private:
    float m_fDefaultOffset;
};
