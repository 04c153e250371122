/*
 * Shared machinery of the analog readers. ReadFrom opens the path and runs a format's read
 * callback, emptying the reader before and after any failure. AllocateData gives every channel its
 * buffer out of one block and marks the data allocated so Empty frees it. AddGroup, AddNumbers and
 * AddStrings append locked records and keep m_nGroups and m_nParams equal to the vector sizes.
 * SetElement later patches a numeric cell the same way AddNumbers first stored it.
 */
#include "analog/AnalogReader.h"

#include "base/FileSource.h"
#include "base/LogPort.h"
#include "base/SafeMath.h"
#include "export/DataLabels.h"

#include <algorithm>
#include <bit>
#include <new>
#include <utility>

namespace {

// Type 4 keeps the float's bits. Any other type truncates to a word, and type 1 keeps only its low
// byte: 300 becomes 300 & 0xFF = 44.
uint32_t CellOf(int16_t type, double value)
{
    if (type == 4)
        return std::bit_cast<uint32_t>(static_cast<float>(value));
    const uint16_t word = safemath::TruncToWord(value);
    return type == 1 ? word & 0xFFu : word;
}

}  // namespace

CAnalogReader::CAnalogReader(CLogPort& log, float defaultOffset) : CParamTable(defaultOffset), m_log(log) {}

void CAnalogReader::Empty()
{
    if (m_bDataAllocated)
        FreeData();
    ClearParams();
    m_arrOtherFilesRead.clear();
}

std::vector<std::string> CAnalogReader::GetChannelLabels() const
{
    const CParam* labels = GetParam("ANALOG", "LABELS");
    std::span<const std::string> strings;
    if (labels && labels->m_nType == -1)
        strings = labels->m_arrStrings;
    return BuildDataLabels(strings, m_data.size(), "Channel ", 3);
}

void CAnalogReader::ReportError(const std::string& what) const
{
    m_log.LogErrorIn(m_strFilePath, what);
}

bool CAnalogReader::ReadFrom(const std::function<bool(CFileSource& file)>& read)
{
    // Cleared before anything else, so a failed open or read leaves m_bLoaded at 0.
    m_bLoaded = 0;
    Empty();
    CFileSource file;
    FileErrorCause cause = FileErrorCause::None;
    if (!file.Open(m_strFilePath, cause)) {
        ReportError(GetFileErrorText(cause));
        return false;
    }
    const bool ok = read(file);
    // A refused read may have allocated buffers or added records; emptying again leaves nothing
    // half-filled behind.
    if (!ok)
        Empty();
    m_bLoaded = ok ? 1 : 0;
    return ok;
}

bool CAnalogReader::AllocateData(size_t channels, size_t frames, bool bInt, const char* failure)
{
    try {
        // A bad_alloc from either the resize or the block lands in the handler, which drops every
        // channel, so m_data is never left partly allocated.
        m_data.resize(channels);
        std::vector<CSampleBuffer*> buffers;
        for (CAnalog& channel : m_data)
            buffers.push_back(&channel.m_pSamples);
        CSampleBuffer::AllocateBlock(buffers, bInt, frames);
    } catch (const std::bad_alloc&) {
        FreeData();
        ReportError(failure);
        return false;
    }
    m_bDataAllocated = 1;
    return true;
}

std::vector<int16_t*> CAnalogReader::ChannelWords()
{
    std::vector<int16_t*> words;
    for (CAnalog& channel : m_data)
        words.push_back(channel.m_pSamples.Ints());
    return words;
}

void CAnalogReader::FreeData()
{
    // Swapping with an empty vector releases the capacity as well, which clear would keep.
    std::vector<CAnalog>().swap(m_data);
    m_bDataAllocated = 0;
}

void CAnalogReader::AddGroup(const std::string& name, const std::string& description, int number)
{
    CGroup& group = m_groups.emplace_back();
    group.m_strName = name;
    group.m_bLocked = 1;
    group.m_nNumber = number;
    group.m_strDescription = description;
    m_nGroups = static_cast<int>(m_groups.size());
}

void CAnalogReader::AddNumbers(int group, const std::string& name, const std::string& description, int16_t type,
                               const std::vector<double>& values, bool bScalar)
{
    CParam& param = m_params.emplace_back();
    param.m_strName = name;
    param.m_bLocked = 1;
    param.m_nGroup = group;
    param.m_strDescription = description;
    param.m_nType = type;
    for (const double value : values)
        param.m_pValues.push_back(CellOf(type, value));
    // A scalar gets no dimension. An array's one dimension is the low byte of its count, so 300
    // values give dimension 44 while m_nCount stays 300.
    if (!bScalar)
        param.m_pDims.push_back(static_cast<uint8_t>(values.size() & 0xFFu));
    param.m_nDims = static_cast<uint8_t>(param.m_pDims.size());
    param.m_nCount = static_cast<int16_t>(values.size());
    m_nParams = static_cast<int>(m_params.size());
}

void CAnalogReader::AddAnalogParams(int group, int channels, const AnalogParamSet& set)
{
    // A negative channel count gives empty arrays and labels.
    const auto n = static_cast<size_t>(std::max(channels, 0));
    const auto numbered = [n](std::string_view prefix) { return BuildDataLabels({}, n, prefix, 3); };
    AddNumbers(group, "Gen_Scale", "General Scale Factor", 4, {set.genScale}, true);
    AddNumbers(group, "Used", "Number of analog channels used", 2, {double(channels)}, true);
    AddNumbers(group, "Scale", "Analog scale factors", 4, std::vector<double>(n, 1.0), false);
    AddNumbers(group, "Gain", "Gain factors", set.gainType, std::vector<double>(n, 1.0), false);
    AddNumbers(group, "Offset", "Analog Offsets", set.offsetType, std::vector<double>(n, set.offset), false);
    AddStrings(group, "Units", "Analog units", std::vector<std::string>(n, "V"));
    AddStrings(group, "Labels", "Analog labels", numbered("CH"));
    AddStrings(group, "Descriptions", "Analog descriptions", numbered("Channel "));
    AddNumbers(group, "Rate", "Analog Base Sampling Rate", 4, {set.rate}, true);
}

void CAnalogReader::AddStrings(int group, const std::string& name, const std::string& description,
                               std::vector<std::string> strings)
{
    CParam& param = m_params.emplace_back();
    param.m_strName = name;
    param.m_bLocked = 1;
    param.m_nGroup = group;
    param.m_strDescription = description;
    param.m_nType = -1;
    param.m_arrStrings = std::move(strings);
    size_t longest = 0;
    for (const std::string& s : param.m_arrStrings)
        longest = std::max(longest, s.size());
    // Three strings of lengths 2, 5 and 3 give dimensions {5, 3}.
    param.m_pDims = {static_cast<uint8_t>(longest & 0xFFu), static_cast<uint8_t>(param.m_arrStrings.size() & 0xFFu)};
    param.m_nDims = 2;
    param.m_nCount = static_cast<int16_t>(param.m_arrStrings.size());
    m_nParams = static_cast<int>(m_params.size());
}

void CAnalogReader::SetElement(const std::string& group, const std::string& name, int index, double value)
{
    const int found = FindParameter(group, name);
    if (found < 0)
        return;
    CParam& param = m_params[found];
    // String records and indexes the record has no cell for are left unchanged.
    if (param.m_nType == -1 || !param.HasCell(index))
        return;
    param.m_pValues[index] = CellOf(param.m_nType, value);
}
