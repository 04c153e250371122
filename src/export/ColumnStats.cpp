/*
 * Reads back the shifted sums: the mean adds the shift back, and the deviation uses the sample
 * variance over n - 1.
 */
#include "export/ColumnStats.h"

#include <cmath>

double CColumnStats::Mean(std::size_t column) const
{
    const Column& c = m_columns[column];
    if (c.m_nRows == 0)
        return 0.0;
    return c.m_dShift + c.m_dSum / static_cast<double>(c.m_nRows);
}

double CColumnStats::StdDev(std::size_t column) const
{
    const Column& c = m_columns[column];
    if (c.m_nRows < 2)
        return 0.0;
    const double n = static_cast<double>(c.m_nRows);
    // Values 10 and 12 give shift 10, sum 2 and squares 4, so variance is (4 - 2)/1 = 2.
    const double variance = (c.m_dSquares - c.m_dSum * c.m_dSum / n) / (n - 1.0);
    return variance > 0.0 ? std::sqrt(variance) : 0.0;
}
