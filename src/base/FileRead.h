#pragma once
#include <cstddef>
#include <cstdint>

// Reads up to count bytes at offset of an open file, retrying short and interrupted
// reads; got tells how many arrived (fewer at the end of the file). False only on an
// operating-system error.
bool ReadFileAt(int fd, uint64_t offset, uint8_t* dest, std::size_t count, std::size_t& got);
