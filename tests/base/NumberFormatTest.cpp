#include "base/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

TEST(NumberFormat, FixedMatchesPrintf)
{
    const double values[] = {0.0, -0.0, 1.5, 2.5, -2.5, 0.125, 1e-7, 123456.789, -1e300, 0.1 + 0.2, 1e22};
    for (double v : values) {
        for (int prec : {0, 1, 3, 6, 10}) {
            for (int width : {0, 8, 14}) {
                char expected[1024];
                std::snprintf(expected, sizeof expected, "%*.*f", width, prec, v);
                EXPECT_EQ(numfmt::Fixed(v, prec, width), expected) << v << " prec " << prec << " width " << width;
            }
        }
    }
}
