#include "analog/vad/VadFormat.h"

#include "analog/vad/VadC3dWriter.h"

namespace {

double VideoRate(const CVad& vad) { return vad.m_nVideoRate; }
double VideoSync(const CVad& vad) { return vad.m_nVideoSync; }
double Channels(const CVad& vad) { return vad.m_nChannels; }
double FirstFrame(const CVad&) { return 1; }
double LastFrame(const CVad& vad) { return vad.m_nFrames; }
double AnalogRate(const CVad& vad) { return vad.m_fAnalogRate; }

// The header block and list show the file's frames, not the export range.
const HeaderField<CVad> kDstHeader[] = {
    {"Video Frame Rate", VideoRate},       {"Video Sync", VideoSync}, {"Number of Analog Channels", Channels},
    {"First Frame", FirstFrame},           {"Last Frame", LastFrame}, {"Analog Rate", AnalogRate, 3},
};
const HeaderField<CVad> kTextHeader[] = {
    {"Number of Analog Channels", Channels}, {"First Frame", FirstFrame}, {"Last Frame", LastFrame},
    {"Video Frame Rate", VideoRate},         {"Video Sync", VideoSync},
};

const DataBranch kDataBranches[] = {DataBranch::Analog};

const SaveAsFilter kSaveAsFilters[] = {
    kDstAndTextFilters[0],
    kDstAndTextFilters[1],
    {"C3d Files (*.c3d)", "c3d", SaveAsExport::C3d},
};

}  // namespace

const CAnalogDescriptor<CVad> kVadFormat{
    .m_core =
        {
            .m_strParamReportTag = "CAdcDoc",  // the template's report: only BTS names its own
            .m_pSelection = [](CTavix2App& app) -> SelectionSettings& { return app.m_vadSelection; },
            .m_dataBranches = kDataBranches,
            .m_nChannelDigits = 3,
            .m_saveAsFilters = kSaveAsFilters,
        },
    .m_header = {kDstHeader, kTextHeader},
    .m_pExportC3d = [](const CVad& vad, CLogPort& log, const std::string& outputPath,
                       const std::function<CExportResult(CExportWriter& writer)>& run) {
        return ExportVadC3d(log, vad, outputPath, run);
    },
};
