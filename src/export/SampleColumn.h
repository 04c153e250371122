#pragma once
#include "base/TextSink.h"
#include "export/ParamTable.h"
#include "export/SampleBuffer.h"

#include <cstdint>
#include <string_view>

// One channel's raw samples as a writer reads them, with the scaling and decimals of
// the export: value = (sample - offset) * factor. Unscaled columns keep offset 0 and
// factor 1, so the stored sample is written unchanged.
struct SampleColumn {
    const int16_t* m_pInts = nullptr;  // exactly one of the two is set
    const float* m_pReals = nullptr;
    uint64_t m_nSize = 0;
    double m_dOffset = 0.0;
    double m_dFactor = 1.0;
    int m_nDecimals = 0;

    double Value(uint64_t i) const
    {
        const double sample = m_pInts ? static_cast<double>(m_pInts[i]) : static_cast<double>(m_pReals[i]);
        return (sample - m_dOffset) * m_dFactor;
    }

    // The same, with 0 beyond the end: an empty column stands for a channel the file
    // does not hold.
    double ValueOrZero(uint64_t i) const { return i < m_nSize ? Value(i) : 0.0; }

    // Raw words written with no decimals are whole numbers: they skip the float path. The
    // decimals are tested first: a scaled column is told by them alone.
    bool IsRawInts() const { return m_nDecimals == 0 && m_pInts && m_dFactor == 1.0 && m_dOffset == 0.0; }

    // Writes sample i right-justified in width.
    void Write(CTextSink& sink, uint64_t i, int width = 0) const
    {
        if (IsRawInts())
            sink.WriteInt(m_pInts[i], width);
        else
            sink.WriteFixed(Value(i), m_nDecimals, width);
    }
    // The same as a table cell: the delimiter, then sample i.
    void WriteCell(CTextSink& sink, std::string_view delimiter, uint64_t i, int width) const
    {
        if (IsRawInts())
            sink.WriteIntCell(delimiter, m_pInts[i], width);
        else
            sink.WriteFixedCell(delimiter, Value(i), m_nDecimals, width);
    }
};

// A buffer's raw samples as an unscaled column.
inline SampleColumn RawColumn(const CSampleBuffer& buffer)
{
    SampleColumn column;
    column.m_pInts = buffer.IsInt() ? buffer.Ints() : nullptr;
    column.m_pReals = buffer.IsInt() ? nullptr : buffer.Reals();
    column.m_nSize = buffer.Size();
    return column;
}

// The factor of a scaled channel: general scale times channel scale, rounded to single
// precision as the stored files have always had it.
inline double ChannelFactor(float generalScale, float channelScale)
{
    return static_cast<float>(static_cast<double>(generalScale) * static_cast<double>(channelScale));
}

// A channel's samples less offset, times the factor of the table's general scale and
// the channel's scale.
inline SampleColumn ScaledChannelColumn(const CParamTable& table, const CSampleBuffer& samples, int channel,
                                        double offset)
{
    SampleColumn column = RawColumn(samples);
    column.m_dOffset = offset;
    column.m_dFactor = ChannelFactor(table.GetGeneralScale(), table.GetAnalogScale(channel));
    return column;
}
