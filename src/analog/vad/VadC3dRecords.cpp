/*
 * Copies the VAD reader's groups and parameters into the names and shapes a C3D file uses. Group
 * names are upper-cased, and each parameter passes through ForC3d. The POINT records USED and
 * SCALE are inserted just before the first POINT parameter. DATA_START is appended last with 0,
 * for BuildVadC3dHead to patch once the block count is known.
 */
#include "analog/vad/VadC3dRecords.h"

#include "analog/vad/Vad.h"
#include "base/CommaList.h"

#include <utility>
#include <bit>

namespace {

constexpr int kPointGroup = 3;

std::string UpperAscii(std::string text)
{
    // Only ASCII a to z change; other bytes pass through unchanged.
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

CParam PointParam(const char* name, const char* description, int16_t type, uint32_t cell)
{
    CParam p;
    p.m_strName = name;
    p.m_bLocked = 1;
    p.m_nGroup = kPointGroup;
    p.m_strDescription = description;
    p.m_nType = type;
    p.m_nCount = 1;
    p.m_pValues = {cell};
    return p;
}

// The record as C3D names and shapes it.
CParam ForC3d(const CParam& param, float frameRate)
{
    CParam p = param;
    p.m_strName = UpperAscii(param.m_strName);
    if (p.m_strName == "ORGIN")
        p.m_strName = "ORIGIN";  // the name every C3D reader looks for
    // Only the dimensions are swapped, 4, 3, plates becoming 3, 4, plates; the values keep the
    // order the reader gave them.
    if (p.m_nGroup == 2 && p.m_strName == "CORNERS" && p.m_pDims.size() == 3)
        std::swap(p.m_pDims[0], p.m_pDims[1]);  // corner k's X at 12p + 3(k - 1)
    if (p.m_nGroup == kPointGroup && p.m_strName == "RATE")
        p.m_pValues = {std::bit_cast<uint32_t>(frameRate)};
    return p;
}

}  // namespace

VadC3dRecords MakeVadC3dRecords(const CVad& vad, float frameRate)
{
    VadC3dRecords records;
    records.m_groups = vad.m_groups;
    for (CGroup& g : records.m_groups)
        g.m_strName = UpperAscii(g.m_strName);
    bool pointStarted = false;
    for (const CParam& param : vad.m_params) {
        // A reader with no POINT parameter never gets USED or SCALE.
        if (param.m_nGroup == kPointGroup && !pointStarted) {
            records.m_params.push_back(PointParam("USED", "Number of 3D points", 2, 0));
            records.m_params.push_back(PointParam("SCALE", "3D scale factor", 4, std::bit_cast<uint32_t>(1.0f)));
            pointStarted = true;
        }
        records.m_params.push_back(ForC3d(param, frameRate));
    }
    records.m_params.push_back(PointParam("DATA_START", "Starting Record of Data", 2, 0));
    return records;
}
