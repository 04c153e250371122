/*
 * Checks that CColumnStats keeps each column apart. Eight values with mean 5 and squared
 * deviations summing to 32 give a sample deviation of sqrt(32/7). A constant column must give
 * exactly zero.
 */
#include "export/ColumnStats.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(ColumnStatsTest, MeanAndSampleDeviation)
{
    CColumnStats stats(2);
    for (double v : {2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0}) {
        stats.Add(0, v);
        stats.Add(1, 0.1);
    }
    EXPECT_DOUBLE_EQ(stats.Mean(0), 5.0);
    EXPECT_DOUBLE_EQ(stats.StdDev(0), std::sqrt(32.0 / 7.0));
    EXPECT_EQ(stats.StdDev(1), 0.0);
    EXPECT_DOUBLE_EQ(stats.Mean(1), 0.1);
}

}  // namespace
