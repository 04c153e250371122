#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Mean and standard deviation of the columns of a data table, accumulated in double.
// Each column's sums are taken about its first value, so a constant column has a
// deviation of exactly 0 however long it is; a negative variance is taken as 0.
class CColumnStats {
public:
    explicit CColumnStats(std::size_t columns) : m_columns(columns) {}

    void Add(std::size_t column, double value)
    {
        Column& c = m_columns[column];
        if (c.m_nRows++ == 0)
            c.m_dShift = IsFinite(value) ? value : 0.0;
        const double d = value - c.m_dShift;
        c.m_dSum += d;
        c.m_dSquares += d * d;
    }

    double Mean(std::size_t column) const;
    // 0 for fewer than two rows.
    double StdDev(std::size_t column) const;

private:
    struct Column {
        uint64_t m_nRows = 0;
        double m_dShift = 0.0;
        double m_dSum = 0.0;
        double m_dSquares = 0.0;
    };
    static bool IsFinite(double v) { return v - v == 0.0; }

    std::vector<Column> m_columns;
};
