/*
 * Checks the tolerance CodStampsDisagree allows between a header's time stamps and its byte count
 * times its interval.
 */
#include "analog/codas/CodHeader.h"

#include <gtest/gtest.h>

namespace {

// Long recordings: the 5 % share decides, not the 2 s.
TEST(CodHeader, StampsMayDifferByFivePercentOfTheirSpan)
{
    CodHeader h;
    h.m_nChannels = 1;
    h.m_dInterval = 0.01;
    h.m_nByteCount = 2 * 100000;  // 1000 s
    h.m_nStartTime = 5000;
    double seconds = 0.0;
    h.m_nEndTime = 5000 + 1040;
    // 100000 frames at 0.01 s last 1000 s; stamps 40 s longer pass and stamps 60 s longer fail.
    EXPECT_FALSE(CodStampsDisagree(h, seconds));
    EXPECT_DOUBLE_EQ(seconds, 1000.0);
    h.m_nEndTime = 5000 + 1060;
    EXPECT_TRUE(CodStampsDisagree(h, seconds));
}

}  // namespace
