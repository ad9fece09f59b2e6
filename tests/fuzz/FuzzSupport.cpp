/*
 * Reports a failed consistency check on stderr, then aborts so the input counts as a fault.
 */
#include "FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

namespace tovlin::fuzz {

void require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace tovlin::fuzz
