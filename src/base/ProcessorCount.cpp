#include "base/ProcessorCount.h"

#include <bit>
#include <cerrno>
#include <numeric>
#include <sched.h>
#include <vector>

std::size_t UsableProcessorCount()
{
    // The kernel refuses a mask smaller than its own processor count; grow until it fits.
    std::vector<unsigned long> mask(16);
    while (::sched_getaffinity(0, mask.size() * sizeof(unsigned long), reinterpret_cast<cpu_set_t*>(mask.data())) != 0) {
        if (errno != EINVAL || mask.size() >= (std::size_t{1} << 16))
            return 1;
        mask.resize(mask.size() * 2);
    }
    const std::size_t count = std::accumulate(mask.begin(), mask.end(), std::size_t{0},
                                              [](std::size_t sum, unsigned long bits) { return sum + std::popcount(bits); });
    return count > 0 ? count : 1;
}
