#pragma once
#include <string>
#include <string_view>
#include <sys/types.h>

// Puts the bytes in place under path through a temporary file in the same directory
// and a rename, so a reader sees either the old file or the whole new one. A symbolic
// link keeps pointing where it did: its target is replaced, beside the target. Returns
// 0, or the errno of the step that failed (the old file is then kept).
int ReplaceFile(const std::string& path, std::string_view bytes, mode_t mode);
