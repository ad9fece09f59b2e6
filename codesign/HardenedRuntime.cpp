// Compiled into every signed program (tovlin_sign_executable adds it): before main runs,
// the process makes itself non-dumpable, so no other process of the same user can attach
// to it with ptrace or write into its memory through /proc/PID/mem and run code under its
// signature. The helper trusts a signed caller only because of that.
#include <sys/prctl.h>

namespace {

__attribute__((constructor)) void refuseDebuggers()
{
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

}  // namespace
