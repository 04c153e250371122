#include "support/AddressSpaceLimit.h"

#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The address space the process holds, in bytes.
rlim_t HeldAddressSpace()
{
    long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(f);
    }
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

bool PassesWithAddressSpace(std::size_t extra, const std::function<bool()>& check)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (kAddressSpaceLimited) {
            const rlim_t limit = HeldAddressSpace() + extra;
            const rlimit rl{limit, limit};
            setrlimit(RLIMIT_AS, &rl);
        }
        // Nothing may leave the child: the test it was forked from must not go on in it.
        try {
            _exit(check() ? 0 : 1);
        } catch (...) {
            _exit(2);
        }
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {}
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
