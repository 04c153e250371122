// The VDO label translations and extra lines kept in tavix2.ini.
#include "shell/Tavix2App.h"

#include "base/CommaList.h"
#include "base/FileErrorText.h"
#include "base/IniDocument.h"
#include "base/TextSink.h"
#include "base/Ui.h"
#include "platform/FileReplace.h"

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <new>

namespace {

// Keys are tried from 1 while below the limit; each key found moves the limit to 51
// past it, so numbering may have gaps of up to 50.
constexpr int kFirstLimit = 50;
constexpr int kLimitStep = 51;

template <class Take>
void ReadNumberedKeys(const CIniDocument& ini, const char* section, const char* prefix, Take take)
{
    int limit = kFirstLimit;
    for (int i = 1; i < limit; ++i) {
        const std::string value = ini.GetString(section, prefix + std::to_string(i));
        if (value.empty())
            continue;
        limit = i + kLimitStep;
        take(value);
    }
}

// Empties the lists and fills them from the file with fill. Running out of memory on
// the way leaves them empty, as a file refused for its size does.
template <class Fill>
IniLoad ReadVdoFile(const std::string& path, std::initializer_list<std::vector<std::string>*> lists, Fill fill)
{
    const auto empty = [&] {
        for (std::vector<std::string>* list : lists)
            std::vector<std::string>().swap(*list);
    };
    empty();
    try {
        CIniDocument ini;
        const IniLoad result = ini.Load(path);
        fill(ini);
        return result;
    } catch (const std::bad_alloc&) {
        empty();
        return IniLoad::OutOfMemory;
    }
}

}  // namespace

void CTavix2App::LoadVdoLabels()
{
    const IniLoad result = ReadVdoFile(m_strIniPath, {&m_arrVdoLabels, &m_arrVdoNewLabels}, [&](const CIniDocument& ini) {
        std::vector<std::string> parts;
        ReadNumberedKeys(ini, "vdolabels", "label", [&](const std::string& value) {
            SplitCommaList(value, parts);
            if (parts.size() != 2)
                return;
            m_arrVdoLabels.push_back(TrimWhiteSpace(parts[0]));
            m_arrVdoNewLabels.push_back(TrimWhiteSpace(parts[1]));
        });
    });
    ReportIniLoad(*this, m_strIniPath, result);
}

void CTavix2App::LoadVdoExtra()
{
    ReadVdoFile(m_strIniPath, {&m_arrVdoExtra}, [&](const CIniDocument& ini) {
        ReadNumberedKeys(ini, "vdoextra", "extra",
                         [&](const std::string& value) { m_arrVdoExtra.push_back(TrimWhiteSpace(value)); });
    });
}

void CTavix2App::WriteVdoLabels(CTextSink& file) const
{
    file.Write("[vdolabels]\n");
    const std::size_t count = std::min(m_arrVdoLabels.size(), m_arrVdoNewLabels.size());
    for (std::size_t i = 0; i < count; ++i) {
        file.Write("label" + std::to_string(i + 1) + "=");
        file.WriteField(m_arrVdoLabels[i]);
        file.Write(",");
        file.WriteField(m_arrVdoNewLabels[i]);
        file.Write("\n");
    }
}

void CTavix2App::WriteVdoExtra(CTextSink& file) const
{
    file.Write("[vdoextra]\n");
    for (std::size_t j = 0; j < m_arrVdoExtra.size(); ++j) {
        file.Write("extra" + std::to_string(j + 1) + "=");
        file.WriteField(m_arrVdoExtra[j]);
        file.Write("\n");
    }
}

bool CTavix2App::SaveVdoFile()
{
    CStringTextSink text;
    WriteVdoLabels(text);
    WriteVdoExtra(text);
    const int error = ReplaceFile(m_strIniPath, text.Text(), 0644);
    if (error == 0)
        return true;
    // No file could be made there at all: the open failed. Anything later failed a write.
    if (error == ENOENT || error == EACCES || error == EPERM || error == EROFS || error == ENOTDIR) {
        m_ui.ShowMessage("Could not open " + m_strIniPath + " to write marker information");
        return false;
    }
    LogErrorIn(m_strIniPath, GetFileErrorText(FileErrorCauseFromErrno(error)));
    return false;
}
