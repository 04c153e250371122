#pragma once
#include <cstddef>

// How many processors this process may run on: the processors in its affinity mask
// (taskset, cgroup cpusets), not all the machine has. At least 1.
std::size_t UsableProcessorCount();
