// Feeds arbitrary bytes to CC3d::ReadC3dFile through an in-memory file, then asks
// every accessor about what was read and writes the VDO flavour of it, force-plate
// outputs included, into a sink that drops the bytes.
#include "SilentUi.h"

#include "base/TextSink.h"
#include "c3d/C3d.h"
#include "c3d/C3dDoc.h"
#include "c3d/C3dExportSource.h"
#include "c3d/DstVdoWriter.h"
#include "shell/Tavix2App.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

class CDroppingSink final : public CTextSink {
private:
    int WriteBytes(const char*, std::size_t) override { return 0; }
};

// Values the writer works out: samples of every channel, point and plate output. Files
// claiming more are left to the accessors, so one input stays quick.
constexpr uint64_t kMaxVdoValues = uint64_t{1} << 20;

uint64_t VdoValues(const CC3d& r)
{
    const uint64_t outputs = r.m_analog.size() + 6 * static_cast<uint64_t>(r.GetForcePlateCount());
    return r.GetAnalogSampleCount() * outputs + uint64_t{r.GetFrameCount()} * r.m_points.size();
}

void WriteVdo(CC3dDoc& doc, Ui& ui)
{
    doc.InitSelection();
    doc.m_nFirstFrame = doc.m_reader.m_nFirstFrame;
    doc.m_nLastFrame = doc.m_reader.m_nLastFrame;
    VdoSettings settings;
    settings.m_labels = {{"Channel 01", "Marker 01"}, {"EMG", "HEEL"}};
    settings.m_arrExtra = {"$Subject,Smith", "!Weight"};
    const CC3dExportSource source(doc);
    CDstVdoWriter writer(source, doc.m_reader, doc.m_strPlateSel, settings, ui);
    CExportProgress progress(ui, writer.CountSteps(), 0xFFFF);
    CDroppingSink sink;
    writer.Write(sink, progress);
}

void AskAccessors(const CC3d& r)
{
    std::string mask;
    const uint32_t frames = r.GetFrameCount();
    for (int p = 0; p < static_cast<int>(r.m_points.size()) && p < 4; ++p) {
        r.GetCameraMask(p, 0, mask);
        r.GetCameraMask(p, static_cast<int>(frames) - 1, mask);
    }
    for (int c = 0; c < static_cast<int>(r.m_analog.size()) && c < 8; ++c) {
        r.GetAnalogScale(c);
        r.GetAnalogZeroOffset(c);
    }
    r.GetGeneralScale();
    const int plates = r.GetForcePlateCount();
    for (int plate = 0; plate < plates && plate < 4; ++plate) {
        for (int component = 0; component < 8; ++component)
            r.GetForcePlateChannel(plate, component);
        for (int axis = 0; axis < 3; ++axis)
            r.GetForcePlateOrigin(plate, axis);
    }
    for (const CParam& param : r.m_params)
        for (int i = 0; i < param.m_nCount && i < 4; ++i)
            CC3d::FormatParamValue(&param, i, 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CSilentUi ui;
    static CTavix2App app(ui);
    static const int file = memfd_create("c3d-fuzz", MFD_CLOEXEC);
    if (file < 0 || ftruncate(file, 0) != 0)
        return 0;
    for (size_t done = 0; done < size;) {
        const ssize_t n = pwrite(file, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0)
            return 0;
        done += static_cast<size_t>(n);
    }
    CC3dDoc doc(app);
    CC3d& reader = doc.m_reader;
    reader.m_strFilePath = "/proc/self/fd/" + std::to_string(file);
    if (reader.ReadC3dFile()) {
        AskAccessors(reader);
        if (VdoValues(reader) <= kMaxVdoValues)
            WriteVdo(doc, ui);
    }
    reader.Empty();
    return 0;
}
