#pragma once
// What vector instructions this CPU runs beyond the SSE2 that every x86-64 has, asked once, for
// the pixel loops that pick their code at run time.
namespace gdi::detail {

struct CpuFeatures {
    bool ssse3 = false;
    bool avx2 = false;
};

const CpuFeatures& Cpu();

}  // namespace gdi::detail
