#include "platform/gdi/blend.h"

#include "platform/gdi/cpu.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ATLAS_X86 1
#endif

namespace gdi::detail {

namespace {

constexpr quint32 kOpaque = 0xFF000000u;

// Red and blue in one word, green in another: each weighted sum fits its 16 bits, and
// (t + (t >> 8)) >> 8 with t = sum + 128 is the exact rounded quotient by 255 for sums up to
// 255·255.
inline quint32 BlendPixel(quint32 p, quint32 c, quint32 a)
{
    const quint32 b = 255 - a;
    quint32 rb = (p & 0x00FF00FFu) * b + (c & 0x00FF00FFu) * a + 0x00800080u;
    quint32 g = ((p >> 8) & 0xFFu) * b + ((c >> 8) & 0xFFu) * a + 0x80u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    g = ((g + (g >> 8)) >> 8) & 0xFFu;
    return kOpaque | rb | (g << 8);
}

void BlendPlain(const quint32* from, const quint32* to, quint32* out, int count, int a)
{
    for (int i = 0; i < count; ++i)
        out[i] = BlendPixel(from[i], to[i], quint32(a));
}

#if ATLAS_X86

// The vector kernels all end on the same step: t = sum + 128 is below 65536, and the high half
// of t·257 is floor((t + floor(t / 256)) / 256), the rounded quotient by 255. The last vector of
// a row overlaps the one before instead of a scalar tail; rows shorter than a vector go plain.

// Lambdas do not take on a function's target, so each step is a function of its own.
#define ATLAS_SSE2 __attribute__((target("sse2"), always_inline)) inline
#define ATLAS_SSSE3 __attribute__((target("ssse3"), always_inline)) inline
#define ATLAS_AVX2 __attribute__((target("avx2"), always_inline)) inline

// Channels widened to 16 bits, two multiplies by the weights.
ATLAS_SSE2 __m128i Half16(__m128i p16, __m128i c16, __m128i wb, __m128i wa)
{
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(p16, wb), _mm_mullo_epi16(c16, wa));
    return _mm_mulhi_epu16(_mm_add_epi16(t, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

ATLAS_SSE2 void FourSse2(const quint32* from, const quint32* to, quint32* out, __m128i wb, __m128i wa)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
    const __m128i lo = Half16(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(c, zero), wb, wa);
    const __m128i hi = Half16(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(c, zero), wb, wa);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(int(kOpaque))));
}

__attribute__((target("sse2"))) void BlendSse2(const quint32* from, const quint32* to, quint32* out,
                                               int count, int a)
{
    if (count < 4) {
        BlendPlain(from, to, out, count, a);
        return;
    }
    const __m128i wa = _mm_set1_epi16(short(a)), wb = _mm_set1_epi16(short(255 - a));
    int i = 0;
    for (; i + 4 <= count; i += 4)
        FourSse2(from + i, to + i, out + i, wb, wa);
    if (i < count)
        FourSse2(from + count - 4, to + count - 4, out + count - 4, wb, wa);
}

// Both pixels' channels interleaved and taken as signed (x − 128), so that one multiply-add
// gives (255 − a)·(p − 128) + a·(c − 128) = the weighted sum − 128·255; 32768 more is the sum
// plus 128.
ATLAS_SSSE3 __m128i Pairs(__m128i pairs, __m128i weights)
{
    const __m128i t = _mm_add_epi16(_mm_maddubs_epi16(weights, pairs), _mm_set1_epi16(short(0x8000)));
    return _mm_mulhi_epu16(t, _mm_set1_epi16(257));
}

ATLAS_SSSE3 void FourSsse3(const quint32* from, const quint32* to, quint32* out, __m128i weights)
{
    const __m128i sign = _mm_set1_epi8(char(0x80));
    const __m128i p = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)), sign);
    const __m128i c = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(to)), sign);
    const __m128i lo = Pairs(_mm_unpacklo_epi8(p, c), weights);
    const __m128i hi = Pairs(_mm_unpackhi_epi8(p, c), weights);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(int(kOpaque))));
}

__attribute__((target("ssse3"))) void BlendSsse3(const quint32* from, const quint32* to, quint32* out,
                                                 int count, int a)
{
    if (count < 4) {
        BlendPlain(from, to, out, count, a);
        return;
    }
    const __m128i weights = _mm_set1_epi16(short((a << 8) | (255 - a)));
    int i = 0;
    for (; i + 4 <= count; i += 4)
        FourSsse3(from + i, to + i, out + i, weights);
    if (i < count)
        FourSsse3(from + count - 4, to + count - 4, out + count - 4, weights);
}

// The SSSE3 steps on eight pixels at a time; unpacking and packing both keep to 128-bit lanes,
// so the pixels come out in order.
ATLAS_AVX2 __m256i Pairs(__m256i pairs, __m256i weights)
{
    const __m256i t = _mm256_add_epi16(_mm256_maddubs_epi16(weights, pairs), _mm256_set1_epi16(short(0x8000)));
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(257));
}

ATLAS_AVX2 void EightAvx2(const quint32* from, const quint32* to, quint32* out, __m256i weights)
{
    const __m256i sign = _mm256_set1_epi8(char(0x80));
    const __m256i p = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)), sign);
    const __m256i c = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(to)), sign);
    const __m256i lo = Pairs(_mm256_unpacklo_epi8(p, c), weights);
    const __m256i hi = Pairs(_mm256_unpackhi_epi8(p, c), weights);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                        _mm256_or_si256(_mm256_packus_epi16(lo, hi), _mm256_set1_epi32(int(kOpaque))));
}

__attribute__((target("avx2"))) void BlendAvx2(const quint32* from, const quint32* to, quint32* out,
                                               int count, int a)
{
    if (count < 8) {
        BlendSsse3(from, to, out, count, a);
        return;
    }
    const __m256i weights = _mm256_set1_epi16(short((a << 8) | (255 - a)));
    int i = 0;
    for (; i + 8 <= count; i += 8)
        EightAvx2(from + i, to + i, out + i, weights);
    if (i < count)
        EightAvx2(from + count - 8, to + count - 8, out + count - 8, weights);
}

#endif

std::vector<BlendKernel> Supported()
{
    std::vector<BlendKernel> kernels;
#if ATLAS_X86
    if (Cpu().avx2)
        kernels.push_back({"avx2", BlendAvx2});
    if (Cpu().ssse3)
        kernels.push_back({"ssse3", BlendSsse3});
    kernels.push_back({"sse2", BlendSse2});
#endif
    kernels.push_back({"plain", BlendPlain});
    return kernels;
}

}  // namespace

const std::vector<BlendKernel>& BlendKernels()
{
    static const std::vector<BlendKernel> kernels = Supported();
    return kernels;
}

void BlendRow(const quint32* from, const quint32* to, quint32* out, int count, int a)
{
    static const BlendRowFn best = BlendKernels().front().row;
    best(from, to, out, count, a);
}

}  // namespace gdi::detail
