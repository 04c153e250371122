// Feeds arbitrary bytes to the document kinds' openers through an in-memory file: the
// first byte picks the kind of the program's table, the rest is the file. What an
// analog document read is then asked of every getter of its reader.
#include "SilentUi.h"

#include "analog/AnalogDoc.h"
#include "main/DocumentKinds.h"
#include "shell/DocumentKinds.h"
#include "shell/Tavix2App.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

bool WriteFile(int file, const uint8_t* data, size_t size)
{
    if (ftruncate(file, 0) != 0)
        return false;
    for (size_t done = 0; done < size;) {
        const ssize_t n = pwrite(file, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Touches the last sample of every channel, so a buffer shorter than its frame count shows.
void AskGetters(const CAnalogReader& reader)
{
    const uint32_t frames = reader.GetFrameCount();
    double sum = reader.GetAnalogRate() + reader.GetGeneralScale();
    for (int c = 0; c < reader.GetChannelCount(); ++c) {
        sum += reader.GetAnalogScale(c) + reader.GetAnalogOffset(c);
        if (frames != 0)
            sum += reader.m_data[c].m_pSamples.At(frames - 1);
    }
    sum += static_cast<double>(reader.GetChannelLabels().size());
    for (const CParam& param : reader.m_params)
        for (int i = 0; i < param.m_nCount && i < 4; ++i)
            sum += CParamTable::FormatParamValue(&param, i, 3).size();
    volatile double sink = sum;
    (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CSilentUi ui;
    static CTavix2App app(ui);
    static const int file = memfd_create("kind-fuzz", MFD_CLOEXEC);
    if (size == 0 || file < 0 || !WriteFile(file, data + 1, size - 1))
        return 0;
    const std::vector<CDocumentKind>& kinds = DocumentKinds().All();
    const CDocumentKind& kind = kinds[data[0] % kinds.size()];
    const std::unique_ptr<CConvertibleDoc> doc = kind.m_pOpener(app, "/proc/self/fd/" + std::to_string(file));
    if (const auto* analog = dynamic_cast<const CAnalogDoc*>(doc.get()))
        AskGetters(analog->GetReader());
    return 0;
}
