#include "fuzz/harness.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::Init(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        fuzz::One(fuzz::Bytes(data, size));
    } catch (const vb::Error&) {
        // A run-time error is how the program answers bad input.
    }
    return 0;
}
