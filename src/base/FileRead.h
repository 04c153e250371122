#pragma once
#include "base/FileErrorText.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Opens a regular file for reading; a directory, device or FIFO in its place is refused
// as AccessDenied. The open does not block, so a FIFO nobody writes to cannot hold the
// caller up. Returns the descriptor and the file's size, or -1 with the cause.
int OpenRegularFile(const std::string& path, FileErrorCause& cause, uint64_t& size);

// Reads up to count bytes at offset of an open file, retrying short and interrupted
// reads; got tells how many arrived (fewer at the end of the file). False only on an
// operating-system error.
bool ReadFileAt(int fd, uint64_t offset, uint8_t* dest, std::size_t count, std::size_t& got);
