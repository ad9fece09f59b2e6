// The libFuzzer entry point of one fuzz program; TOVLIN_FUZZ_TARGET names its target.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return tovlin::fuzz::TOVLIN_FUZZ_TARGET(data, size);
}
