#pragma once
#include "export/Analog.h"
#include "export/Group.h"
#include "export/Param.h"
#include "export/ParamTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CFileSource;
class CLogPort;

// The base of every analog reader: the source path, the groups and parameters with
// their lookups and scale getters, and one sample buffer per channel. A reader fills
// them from its file in ReadFile and reports through the log port.
class CAnalogReader : public CParamTable {
public:
    // defaultOffset: the channel offset where the file gives none (2048 for most formats).
    explicit CAnalogReader(CLogPort& log, float defaultOffset = 2048.0f);
    virtual ~CAnalogReader() = default;
    CAnalogReader(const CAnalogReader&) = delete;
    CAnalogReader& operator=(const CAnalogReader&) = delete;

    // Reads the file named by m_strFilePath; false after the reader's own message.
    virtual bool ReadFile() = 0;
    // Frames held by every channel buffer.
    virtual uint32_t GetFrameCount() const = 0;
    // Samples per second of every channel.
    virtual float GetAnalogRate() const = 0;

    // Frees the channel buffers, then drops the groups and the parameters; a format
    // with records of its own drops them too.
    virtual void Empty();
    int GetChannelCount() const { return static_cast<int>(m_data.size()); }
    // One name per channel: the strings of ANALOG:LABELS as far as they reach, then
    // "Channel 001" and so on.
    std::vector<std::string> GetChannelLabels() const;

    std::string m_strFilePath;  // set by the document before reading
    std::vector<std::string> m_arrOtherFilesRead;  // besides the file itself (VAD: its parameter file)
    int m_bLoaded = 0;  // 1 while the last read succeeded
    int m_bDataAllocated = 0;
    std::vector<CAnalog> m_data;  // one per channel, in channel order

protected:
    // "ERROR in <path> : what", shown in a box and logged.
    void ReportError(const std::string& what) const;
    // Opens m_strFilePath and hands it to read. The reader is emptied first, and again
    // when the file does not open (reported here) or read refuses it; m_bLoaded tells
    // which.
    bool ReadFrom(const std::function<bool(CFileSource& file)>& read);
    // channels buffers of frames samples each (words when bInt, else reals) in one
    // block, for a read that writes every sample it keeps. False after the failure
    // message, the reader's own or "Not Enough Memory".
    bool AllocateData(size_t channels, size_t frames, bool bInt, const char* failure = "Not Enough Memory");
    void FreeData();
    // Where each channel's words go, channel 0 first.
    std::vector<int16_t*> ChannelWords();

    // Records built by the readers, locked as every reader makes them. Numeric values
    // go into their cells as the type stores them; a scalar has no dimensions, an
    // array one dimension of the value count's low byte.
    void AddGroup(const std::string& name, const std::string& description, int number);
    void AddNumbers(int group, const std::string& name, const std::string& description, int16_t type,
                    const std::vector<double>& values, bool bScalar);
    // Dimensions: the longest string's length and the string count, each its low byte.
    void AddStrings(int group, const std::string& name, const std::string& description,
                    std::vector<std::string> strings);
    // What the channel-only formats' ANALOG groups differ in.
    struct AnalogParamSet {
        double genScale = 1.0;
        int16_t gainType = 4;  // 2 integer, 4 real
        int16_t offsetType = 2;
        double offset = 2048.0;
        double rate = 0.0;
    };
    // The nine ANALOG records of group `group` for channels channels: Gen_Scale, Used,
    // Scale 1, Gain 1, Offset, Units "V", Labels "CHnnn", Descriptions "Channel nnn" and
    // Rate, in that order.
    void AddAnalogParams(int group, int channels, const AnalogParamSet& set);
    // Element index of group:name set to value: a real as it is, an integer truncated
    // toward zero into a word or a byte; nothing without such a numeric element.
    void SetElement(const std::string& group, const std::string& name, int index, double value);

    CLogPort& m_log;
};
