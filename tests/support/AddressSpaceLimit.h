#pragma once
#include <cstddef>
#include <functional>

// Whether the limit below applies: the sanitizers reserve address space of their own
// and allow none.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceLimited = false;
#else
inline constexpr bool kAddressSpaceLimited = true;
#endif

// Runs check in a child process whose address space may grow by at most extra bytes
// beyond what it holds when it starts.
// True when check returned true; false when it returned false or an exception
// escaped it.
bool PassesWithAddressSpace(std::size_t extra, const std::function<bool()>& check);
