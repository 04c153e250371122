#pragma once
#include "base/ByteReader.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One record of a fixture's parameter section, as it will be written. Tests may
// change any field after adding the record to write malformed records.
struct C3dFixtureRecord {
    bool bGroup = false;
    int8_t nId = 0;              // group: negative number; parameter: owning group's number
    std::string strName;
    bool bLocked = false;
    int8_t nType = 0;            // parameters only
    std::vector<uint8_t> dims;   // parameters only
    std::vector<uint8_t> values; // already in the file's number format
    std::string strDescription;
    bool bOffsetSet = false;     // write nOffset instead of the real distance
    int16_t nOffset = 0;
    bool bDimCountSet = false;   // write nDimCount instead of dims.size()
    int8_t nDimCount = 0;
};

struct C3dFixtureEvent {
    std::string strLabel;  // up to 4 characters, padded with blanks
    float fTime = 0.0f;
    uint8_t nDisplay = 1;
};

// Writes small C3D files in any processor format with integer or real data: header,
// groups and parameters of every type, header events, points and analog samples.
// Defaults give a valid trial; every header field is a public member to break.
class CC3dFixture {
public:
    CC3dFixture(ProcessorFormat format, bool realData);

    // Sets the counts and frames in the header and sizes the sample tables (zeros). The
    // tables are written in this shape even when header fields are changed later.
    void SetShape(uint16_t points, uint16_t channels, uint16_t samplesPerFrame, uint32_t frames,
                  uint16_t firstFrame = 1);
    // Values in file units: words are rounded (saturating), reals kept as floats.
    void SetPoint(uint32_t frame, uint16_t point, double x, double y, double z, double w);
    void SetAnalog(uint32_t frame, uint16_t sample, uint16_t channel, double value);
    // Instead of the tables: value v (0 .. 4 x points + analog per frame - 1) of frame f,
    // for every frame and in the layout the header fields give when Build runs.
    void SetGenerator(std::function<double(uint32_t frame, uint32_t value)> generator);

    C3dFixtureRecord& AddGroup(int8_t number, const std::string& name, const std::string& description = "");
    // Strings padded with blanks to dims[0]; dims are { width, count... }.
    C3dFixtureRecord& AddChars(int8_t group, const std::string& name, std::vector<uint8_t> dims,
                               const std::vector<std::string>& strings);
    C3dFixtureRecord& AddBytes(int8_t group, const std::string& name, std::vector<uint8_t> dims,
                               const std::vector<uint8_t>& values);
    C3dFixtureRecord& AddWords(int8_t group, const std::string& name, std::vector<uint8_t> dims,
                               const std::vector<int16_t>& values);
    C3dFixtureRecord& AddReals(int8_t group, const std::string& name, std::vector<uint8_t> dims,
                               const std::vector<float>& values);
    // Any type with value bytes written as given.
    C3dFixtureRecord& AddRaw(int8_t group, const std::string& name, int8_t type, std::vector<uint8_t> dims,
                             const std::vector<uint8_t>& bytes);
    // POINT (-1) and ANALOG (-2) groups with USED, SCALE, RATE, FRAMES, DATA_START,
    // LABELS, and ANALOG USED, RATE, SCALE, OFFSET, GEN_SCALE, LABELS.
    void AddStandardParameters();

    void AddEvent(const std::string& label, float time, uint8_t display = 1);

    std::vector<uint8_t> Build() const;
    bool Write(const std::string& path) const;

    // Number encoding of the fixture's processor format.
    static void PutWord(ProcessorFormat format, uint8_t* dest, uint16_t word);
    static void PutReal(ProcessorFormat format, uint8_t* dest, float value);
    void PutWord(std::vector<uint8_t>& file, size_t offset, uint16_t word) const;
    void PutReal(std::vector<uint8_t>& file, size_t offset, float value) const;

    // Size in bytes of the header block, the parameter section and the blocks between.
    size_t DataOffset() const;

    ProcessorFormat m_format;
    bool m_bReal;
    uint8_t m_nParamBlock = 2;      // byte 0
    uint8_t m_nKey = 0x50;          // byte 1
    uint16_t m_nPoints = 0;
    uint16_t m_nAnalogPerFrame = 0;
    uint16_t m_nFirstFrame = 1;
    uint16_t m_nLastFrame = 0;
    uint16_t m_nMaxGap = 0;
    float m_fScale;                 // defaults 0.1, negative for real data
    uint16_t m_nDataBlock = 0;      // where the data is written; 0: after the parameter section
    int m_nHeaderDataBlock = -1;    // word 9 when >= 0, else the block the data is written at
    uint16_t m_nAnalogSamples = 0;
    float m_fFrameRate = 50.0f;
    int m_nProcessorByte = -1;      // -1: 83 + processor
    int m_nSectionBlocks = -1;      // -1: as many as the records need
    bool m_bWriteParamSection = true;
    uint16_t m_nEventKey = 12345;
    int m_nEventCount = -1;         // -1: number of events added
    bool m_bPadToBlock = true;      // data section padded to whole blocks
    std::vector<C3dFixtureRecord> m_records;
    std::vector<C3dFixtureEvent> m_events;

private:
    std::vector<uint8_t> ParameterSection(uint16_t dataBlock) const;
    void AppendFrames(std::vector<uint8_t>& out) const;
    double FrameValue(uint32_t frame, uint32_t value) const;
    void PutSample(uint8_t* dest, double value) const;

    uint16_t m_nShapePoints = 0;
    uint16_t m_nShapeChannels = 0;
    uint16_t m_nShapeSamples = 0;
    uint32_t m_nShapeFrames = 0;
    std::vector<double> m_pointValues;   // ((f x points) + p) x 4 + k
    std::vector<double> m_analogValues;  // ((f x samples) + s) x channels + c
    std::function<double(uint32_t, uint32_t)> m_generator;
};
