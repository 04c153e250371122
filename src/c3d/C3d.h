#pragma once
#include "export/Analog.h"
#include "c3d/Event.h"
#include "export/ParamTable.h"
#include "c3d/Video.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CLogPort;
class CByteReader;
class CLowForceMask;
struct C3dFrameLayout;
struct PlateGeometry;
struct SampleColumn;

// Reads one C3D file completely into memory: header, parameter section, header
// events and every frame of point and analog samples. Files of Intel, DEC and MIPS
// processors are read; nothing is ever written. Errors are reported through the log
// port ("ERROR in <path> : ...") and answered with false. Channels without
// ANALOG:OFFSET read with an offset of 2048.
class CC3d : public CParamTable {
public:
    explicit CC3d(CLogPort& log);
    CC3d(const CC3d&) = delete;
    CC3d& operator=(const CC3d&) = delete;

    // Reads the file named by m_strFilePath; on failure the reader is emptied again.
    bool ReadC3dFile();
    // Drops every record and sample buffer; header members and m_bLoaded stay.
    void Empty();

    // Frames in the file: last - first + 1 in 32 bits, 0 when last < first.
    uint32_t GetFrameCount() const;

    // Residual of a point in a frame (file frame from 0) and its camera mask ("0" or "1"
    // for cameras 1 to 7); outside the file the point reads as invalid: -1 and all "0".
    float GetCameraMask(int point, int frame, std::string& mask) const;

    float GetAnalogZeroOffset(int channel) const;

    // FORCE_PLATFORM:USED, clamped to 0 .. 255: ORIGIN and CORNERS hold the count in
    // one dimension byte.
    int GetForcePlateCount() const;
    // Element plate of FORCE_PLATFORM:TYPE by the parameter's own type (a real
    // truncated, a string read as a number), or 0 when there is none.
    int GetForcePlateType(int plate) const;
    // Channel (from 0) of a platform's component, or -1. The number comes from the
    // file and may name no channel of it: such a channel reads as all zeros.
    int GetForcePlateChannel(int plate, int component) const;
    float GetForcePlateOrigin(int plate, int axis) const;
    // True when channel is one of the file's channels.
    bool IsAnalogChannel(int channel) const;
    // Analog samples per channel in the whole file: frames x samples per frame.
    uint64_t GetAnalogSampleCount() const;
    // Metres per POINT:UNITS unit ("mm", "cm", "ft", "feet", "in", "inch"), else 1.
    float GetPointUnitFactor() const;

    // Force-plate outputs of a TYPE 2 or TYPE 3 platform (from 0), one value per analog
    // sample of the file in buffer order; out holds GetAnalogSampleCount() values and
    // keeps 0 wherever the platform's channels or parameters give none.
    void CalcType2Fx(int plate, std::span<float> out) const;
    void CalcType2Fy(int plate, std::span<float> out) const;
    void CalcType2Fz(int plate, std::span<float> out) const;
    void CalcType2CopX(int plate, std::span<float> out) const;
    void CalcType2CopY(int plate, std::span<float> out) const;
    void CalcType2Tz(int plate, std::span<float> out) const;
    void CalcType3Fx(int plate, std::span<float> out) const;
    void CalcType3Fy(int plate, std::span<float> out) const;
    void CalcType3Fz(int plate, std::span<float> out) const;
    void CalcType3CopX(int plate, std::span<float> out) const;
    void CalcType3CopY(int plate, std::span<float> out) const;
    void CalcType3Tz(int plate, std::span<float> out) const;
    // Centre of pressure in the platform's own axes, masked by the low-force mask.
    void CalcType2RawCopX(int plate, std::span<float> out) const;
    void CalcType2RawCopY(int plate, std::span<float> out) const;
    void CalcType3RawCopX(int plate, std::span<float> out) const;
    void CalcType3RawCopY(int plate, std::span<float> out) const;

    // Plate centre and angle A (edge 1-2 against X) or B (edge 2-3 against Y) in
    // degrees from CORNERS; false, outputs untouched, when a corner X or Y is missing.
    bool GetPlateGeometryA(int plate, float& cx, float& cy, float& angle) const;
    bool GetPlateGeometryB(int plate, float& cx, float& cy, float& angle) const;
    // +1 or -1 by the corners' order along axis 0 (X) or 1 (Y); 0 when a corner X or Y
    // is missing; +1 without numeric CORNERS and for any other axis.
    int GetPlateAxisSign(int plate, int axis) const;
    // Centre, angles and axis signs together; centre (0, 0) and no rotation when the
    // corners cannot be read.
    PlateGeometry GetPlateGeometry(int plate) const;
    // The channel's samples scaled: (raw - baseline) x general scale x channel scale,
    // baseline the ZERO range (first .. second - 1, 0-based) with useZero, else OFFSET.
    // A channel the file does not hold gives an empty column, which reads as zeros.
    SampleColumn GetScaledChannel(int channel, bool useZero) const;
    // The low-force masks on the vertical force of a TYPE 2 or TYPE 3 platform.
    CLowForceMask MaskLowForce(int plate) const;
    CLowForceMask MaskLowForceType3(int plate) const;

    // Header, parameter section and data section start on 512-byte blocks.
    static constexpr size_t kBlockSize = 512;

    std::string m_strFilePath;   // set by the document before reading
    int m_bLoaded = 0;
    uint8_t m_nProcessor = 0;    // 1 Intel, 2 DEC, 3 MIPS
    int m_bIntFormat = 0;        // 1: samples are 16-bit words, 0: IEEE reals
    uint8_t m_nParamBlock = 0;   // byte 0: first block of the parameter section
    uint16_t m_nPoints = 0;      // word at byte 2
    uint16_t m_nAnalogPerFrame = 0;  // word at byte 4: channels x samples per frame
    uint16_t m_nFirstFrame = 0;  // word at byte 6
    uint16_t m_nLastFrame = 0;   // word at byte 8
    uint16_t m_nMaxGap = 0;      // word at byte 10
    uint16_t m_nAnalogSamples = 0;   // word at byte 18: analog samples per 3-D frame
    uint16_t m_nDataBlock = 0;   // word at byte 16: first block of the data section
    uint16_t m_nAnalogChannels = 0;  // analog per frame / samples per frame
    float m_fResidualScale = 0.0f;
    float m_fScale = 0.0f;       // real at byte 12: >= 0 integer data, < 0 real data
    float m_fFrameRate = 0.0f;   // real at byte 20
    std::vector<CEvent> m_events;
    int m_bDataAllocated = 0;
    std::vector<CAnalog> m_analog;  // one per channel, in channel order
    std::vector<CVideo> m_points;   // one per 3-D point, in point order

private:
    bool OpenFile();
    bool ReadHead();
    void CloseFile();
    bool ReadContents();
    bool GetFileHeader();
    bool DetectProcessor(const uint8_t* header);
    void GetHeaderEvents();
    void GetParameters();
    bool ReadGroup(CByteReader& in, int nameLength, int identifier);
    bool ReadParameter(CByteReader& in, int nameLength, int identifier);
    bool ReadParamValues(CByteReader& in, CParam& param, size_t recordEnd);
    bool CheckTrialFrames() const;
    bool AllocateData();
    bool ReadIntData();
    bool ReadFloatData();
    C3dFrameLayout Layout() const;
    uint32_t FramesPresent(const C3dFrameLayout& layout) const;
    template <class T> bool ReadFrames(const C3dFrameLayout& layout);
    void ReportMissingFrames(uint32_t firstMissing, uint32_t frames) const;
    void FreeData();
    void Report(const std::string& what) const;
    bool GetZeroRange(int64_t& first, int64_t& second) const;
    double MeanOfSamples(int channel, int64_t first, int64_t count) const;
    int16_t GetW(int point, int frame) const;

    CLogPort& m_log;
    int m_nFile = -1;
    uint64_t m_nFileSize = 0;
    std::vector<uint8_t> m_head;  // the file's first bytes: header and parameter section
};
