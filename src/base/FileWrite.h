#pragma once
#include <cstddef>

// Writes all bytes to an open file, retrying short and interrupted writes; 0 or the
// errno of the failure.
int WriteFileAll(int fd, const char* data, std::size_t size);
