/*
 * Holds the fixed table of document templates, with lookup by kind and choice by file extension.
 */
#include "shell/DocTemplates.h"

#include "base/CommaList.h"
#include "base/PathFunctions.h"

const std::array<DocTemplate, 7>& GetDocTemplates()
{
    static const std::array<DocTemplate, 7> kTemplates{{
        {DocKind::C3d, 129, "C3d Files (*.c3d)", ".C3D", "c3d.html"},
        {DocKind::Vad, 130, "VAD Files (*.vad)", ".VAD", "vad.html"},
        {DocKind::Adc, 131, "ADC Files (*.adc)", ".ADC", "adc.html"},
        {DocKind::Mac, 132, "MAC Files (*.ana)", ".ANA", "mac.html"},
        {DocKind::CodasDat, 133, "CODAS Files (*.dat)", ".dat", "codas.html"},
        {DocKind::CodasWdq, 134, "CODAS Files (*.wdq)", ".wdq", "codas.html"},
        {DocKind::Bts, 135, "BTS Files (*.emg)", ".emg", "bts.html"},
    }};
    return kTemplates;
}

const DocTemplate& GetDocTemplate(DocKind kind)
{
    // Indexing by the enum's value needs the rows in DocKind's order, from C3d at 0 to Bts at 6.
    return GetDocTemplates()[static_cast<std::size_t>(kind)];
}

const DocTemplate& ChooseTemplate(const std::string& path)
{
    const std::string ext = GetExtFromPath(path);
    for (const DocTemplate& t : GetDocTemplates())
        if (EqualsNoCase(ext, t.m_pszExtension))
            return t;
    // An unmatched or absent extension falls back to the first row, the C3D template.
    return GetDocTemplates().front();
}
