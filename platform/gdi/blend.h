#pragma once
// The cross-fade of two rows of Format_RGB32 pixels: each channel (from·(255 − a) + to·a) / 255
// rounded to the nearest, alpha opaque. A frame of the cloud animation is one call per row, 520
// frames an animation, so the rows go through the widest vector code this CPU runs, picked once.
#include <QtGlobal>

#include <vector>

namespace gdi::detail {

using BlendRowFn = void (*)(const quint32* from, const quint32* to, quint32* out, int count, int a);

struct BlendKernel {
    const char* name;
    BlendRowFn row;
};

// The kernels this CPU can run, the fastest first; the last is plain C++.
const std::vector<BlendKernel>& BlendKernels();

// a in 0..255.
void BlendRow(const quint32* from, const quint32* to, quint32* out, int count, int a);

}  // namespace gdi::detail
