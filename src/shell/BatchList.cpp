#include "shell/BatchList.h"

#include "base/CommaList.h"
#include "base/PathFunctions.h"
#include "shell/Tavix2App.h"

#include <filesystem>
#include <fstream>

void CBatchList::ClearLists()
{
    m_arrInput.clear();
    m_arrOutput.clear();
    m_arrStartFrame.clear();
    m_arrEndFrame.clear();
}

bool CBatchList::AddLine(const std::string& line)
{
    if (line.empty())
        return false;
    std::vector<std::string> fields;
    CTavix2App::ParseCommaList(line, fields);
    m_arrInput.push_back(fields[0]);
    m_arrOutput.push_back(fields.size() > 1 ? fields[1] : DefaultBatchOutput(fields[0]));
    m_arrStartFrame.push_back(fields.size() > 2 ? fields[2] : "-1");
    m_arrEndFrame.push_back(fields.size() > 3 ? fields[3] : "-1");
    return true;
}

const char* CBatchList::RowFault(std::size_t i) const
{
    for (const auto* texts : {&m_arrInput, &m_arrOutput, &m_arrStartFrame, &m_arrEndFrame})
        if ((*texts)[i].find('\0') != std::string::npos)
            return "holds a NUL byte";
    if (TrimWhiteSpace(m_arrInput[i]).empty())
        return "has no data file";
    return nullptr;
}

std::string DefaultBatchOutput(const std::string& input)
{
    // A relative output is put into the input's directory when the row runs, so the
    // default of a relative input names the file alone; else its directory would be
    // taken twice.
    const std::string dir = IsAbsolutePath(TrimWhiteSpace(input)) ? GetDirFromPath(input) : std::string();
    return dir + GetFileTitleFromPath(input) + ".txt";
}

bool ReadBatchFile(const std::string& path, CBatchList& list)
{
    list.ClearLists();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::string line;
    while (std::getline(file, line)) {
        // A file written on Windows: its CR belongs to the line end, so a CR-only line is empty.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        list.AddLine(line);
    }
    return true;
}
