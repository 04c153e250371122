#include "base/ProcessorCount.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <sched.h>

namespace {

// The count follows the mask the thread may run on, as `taskset -c 0,1` leaves it,
// whatever the machine holds.
TEST(ProcessorCount, CountsTheAffinityMask)
{
    cpu_set_t all;
    ASSERT_EQ(::sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(UsableProcessorCount(), static_cast<std::size_t>(CPU_COUNT(&all)));
    cpu_set_t narrowed;
    CPU_ZERO(&narrowed);
    std::size_t kept = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu)
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &narrowed);
            ASSERT_EQ(::sched_setaffinity(0, sizeof narrowed, &narrowed), 0);
            ++kept;
            EXPECT_EQ(UsableProcessorCount(), kept);
        }
    ASSERT_EQ(::sched_setaffinity(0, sizeof all, &all), 0);
}

}  // namespace
