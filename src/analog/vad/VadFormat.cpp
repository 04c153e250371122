/*
 * Describes the VAD document to the shared analog document code. It gives the header fields for
 * DST and text exports, the single analog data branch, the selection settings held by the
 * application, and the Save As filters. It also gives the C3D export hook, which casts the generic
 * reader to CVad and passes it to ExportVadC3d.
 */
#include "analog/vad/VadFormat.h"

#include "analog/vad/VadC3dWriter.h"

namespace {

const CVad& Vad(const CDocumentCore& doc)
{
    return AnalogReaderOf<CVad>(doc);
}

double VideoRate(const CDocumentCore& d) { return Vad(d).m_nVideoRate; }
double VideoSync(const CDocumentCore& d) { return Vad(d).m_nVideoSync; }
double Channels(const CDocumentCore& d) { return Vad(d).m_nChannels; }
// The header always starts the frames at 1, whatever the export range.
double FirstFrame(const CDocumentCore&) { return 1; }
// The last frame is the per-channel sample count read from the file.
double LastFrame(const CDocumentCore& d) { return Vad(d).m_nFrames; }
double AnalogRate(const CDocumentCore& d) { return Vad(d).m_fAnalogRate; }

// The header block and list show the file's frames, not the export range.
const HeaderField kDstHeader[] = {
    {"Video Frame Rate", VideoRate},       {"Video Sync", VideoSync}, {"Number of Analog Channels", Channels},
    {"First Frame", FirstFrame},           {"Last Frame", LastFrame}, {"Analog Rate", AnalogRate, 3},
};
// The same getters in another order, without the analog rate.
const HeaderField kTextHeader[] = {
    {"Number of Analog Channels", Channels}, {"First Frame", FirstFrame}, {"Last Frame", LastFrame},
    {"Video Frame Rate", VideoRate},         {"Video Sync", VideoSync},
};

const DataBranch kDataBranches[] = {DataBranch::Analog};

// The first two entries are the shared DST and text filters; the third routes Save As to the C3D
// export.
const SaveAsFilter kSaveAsFilters[] = {
    kDstAndTextFilters[0],
    kDstAndTextFilters[1],
    {"C3d Files (*.c3d)", "c3d", SaveAsExport::C3d},
};

}  // namespace

const CAnalogDescriptor kVadFormat{
    .m_core =
        {
            .m_strParamReportTag = "CAdcDoc",  // the template's report: only BTS names its own
            .m_pSelection = [](CTavix2App& app) -> SelectionSettings& { return app.m_vadSelection; },
            .m_dstHeader = kDstHeader,
            .m_textHeader = kTextHeader,
            .m_dataBranches = kDataBranches,
            .m_nChannelDigits = 3,
            .m_saveAsFilters = kSaveAsFilters,
            .m_bC3dExport = true,
        },
    .m_pExportC3d = [](const CAnalogReader& reader, CLogPort& log, const std::string& outputPath,
                       const std::function<uint64_t(CExportWriter& writer)>& run) {
        // The descriptor is typed for CVad, so the reader it receives is cast back to CVad here.
        return ExportVadC3d(log, static_cast<const CVad&>(reader), outputPath, run);
    },
};
