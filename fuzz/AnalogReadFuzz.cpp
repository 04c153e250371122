// Feeds arbitrary bytes to the analog readers through an in-memory file: the first byte
// picks the reader, the rest is the file. What was read is then asked of every getter.
#include "analog/AnalogReader.h"
#include "analog/adc/Adc.h"
#include "analog/bts/Bts.h"
#include "analog/codas/Cod.h"
#include "analog/mac/Mac.h"
#include "analog/vad/Vad.h"
#include "base/LogPort.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

class CSilentLog : public CLogPort {
public:
    void LogMessage(const std::string&, bool, bool) override {}
    void ShowMessage(const std::string&) override {}
    void ShowNotice(const std::string&) override {}
};

using ReaderFactory = std::function<std::unique_ptr<CAnalogReader>(CLogPort&)>;

// One line per analog format.
const std::vector<ReaderFactory>& Readers()
{
    static const std::vector<ReaderFactory> readers = {
        [](CLogPort& log) -> std::unique_ptr<CAnalogReader> { return std::make_unique<CAdc>(log); },
        [](CLogPort& log) -> std::unique_ptr<CAnalogReader> { return std::make_unique<CBts>(log); },
        [](CLogPort& log) -> std::unique_ptr<CAnalogReader> { return std::make_unique<CCod>(log); },
        [](CLogPort& log) -> std::unique_ptr<CAnalogReader> { return std::make_unique<CMac>(log); },
        [](CLogPort& log) -> std::unique_ptr<CAnalogReader> { return std::make_unique<CVad>(log); },
    };
    return readers;
}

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
    static CSilentLog log;
    static const int file = memfd_create("analog-fuzz", MFD_CLOEXEC);
    if (size == 0 || file < 0 || !WriteFile(file, data + 1, size - 1))
        return 0;
    const std::vector<ReaderFactory>& readers = Readers();
    std::unique_ptr<CAnalogReader> reader = readers[data[0] % readers.size()](log);
    reader->m_strFilePath = "/proc/self/fd/" + std::to_string(file);
    if (reader->ReadFile())
        AskGetters(*reader);
    reader->Empty();
    return 0;
}
