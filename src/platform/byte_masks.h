// Where one byte value lies in a run of bytes, as a bit mask: the line scanner's one
// processor-dependent step. SSE2 compares sixteen bytes at once: always on x86-64, and on
// 32-bit x86 when the processor has it (every one a current Windows runs on), checked once;
// elsewhere the four bytes of a word are compared at once.
#ifndef ZELCFG_PLATFORM_BYTE_MASKS_H_
#define ZELCFG_PLATFORM_BYTE_MASKS_H_

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#define ZEL_SSE2_MASKS 1  // the compiler may use SSE2 everywhere
#include <emmintrin.h>
#elif defined(__i386__) && (defined(__GNUC__) || defined(__clang__))
#define ZEL_SSE2_MASKS 2  // SSE2 in the mask function only, when the processor has it
#include <emmintrin.h>
#endif

namespace zel {
namespace platform {

// One bit per byte of a run: a machine word, so that the bit walks of the callers stay
// single instructions.
using MaskWord = uintptr_t;
constexpr size_t kMaskedBytes = 8 * sizeof(MaskWord);
// The step in which ByteMask reads a run.
constexpr size_t kMaskStep = 16;

// The place of the lowest set bit of a mask that is not zero.
inline int LowestSetBit(MaskWord m) {
  return sizeof m > sizeof(unsigned) ? __builtin_ctzll(m)
                                     : __builtin_ctz(static_cast<unsigned>(m));
}

// The number of bits set in a mask.
inline int CountSetBits(MaskWord m) {
  return sizeof m > sizeof(unsigned) ? __builtin_popcountll(m)
                                     : __builtin_popcount(static_cast<unsigned>(m));
}

// The first `n` bits set (n at most kMaskedBytes).
inline MaskWord LowBits(size_t n) {
  return n >= kMaskedBytes ? ~static_cast<MaskWord>(0) : (static_cast<MaskWord>(1) << n) - 1;
}

// The bits of the line feeds, CRs and zero bytes among a run of bytes: what the line reader
// asks of every run of a block.
struct LineEndBits {
  MaskWord lf;
  MaskWord cr;
  MaskWord zero;
};

// The four bits of the bytes of `w` that equal the byte repeated in `pattern`, the byte first
// in memory in bit 0. Exact for every byte: the high bit of each is set aside before the sum,
// so no carry crosses into the next byte.
inline uint32_t WordByteMask(uint32_t w, uint32_t pattern) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  w = __builtin_bswap32(w);  // the byte first in memory becomes the low one
#endif
  const uint32_t x = w ^ pattern;  // zero bytes where w holds the byte looked for
  const uint32_t nonzero = (((x & 0x7F7F7F7Fu) + 0x7F7F7F7Fu) | x) & 0x80808080u;
  const uint32_t zero = (nonzero ^ 0x80808080u) >> 7;  // bit 0 of each byte found
  // Bits 0, 8, 16 and 24 go to 21, 22, 23 and 24; no two partial products meet.
  return ((zero * 0x00204081u) >> 21) & 0x0Fu;
}

// ByteMask by words, for any processor.
inline MaskWord ByteMaskByWords(const char* p, char c, size_t n) {
  const uint32_t pattern = 0x01010101u * static_cast<unsigned char>(c);
  MaskWord mask = 0;
  for (size_t i = 0; i < n; i += 4) {
    uint32_t w;
    std::memcpy(&w, p + i, sizeof w);
    mask |= static_cast<MaskWord>(WordByteMask(w, pattern)) << i;
  }
  return mask & LowBits(n);
}

// ByteMaskAndAny by words, for any processor.
inline MaskWord ByteMaskAndAnyByWords(const char* p, char c, char a, char b, size_t n,
                                      bool* found) {
  const MaskWord others = ByteMaskByWords(p, a, n) | ByteMaskByWords(p, b, n);
  if (others != 0) *found = true;
  return ByteMaskByWords(p, c, n);
}

#if ZEL_SSE2_MASKS == 1
#define ZEL_SSE2_FUNCTION inline
#elif ZEL_SSE2_MASKS == 2
#define ZEL_SSE2_FUNCTION inline __attribute__((target("sse2")))
// Whether the processor has SSE2, found once when the library is loaded.
extern const bool kProcessorHasSse2;
#endif

#if defined(ZEL_SSE2_FUNCTION)
// The mask of `c` among the `n` bytes at `p`, sixteen at a time; with kNoteOthers, whether
// any of them equals `a` or `b` is noted in `*found` from the same reads.
template <bool kNoteOthers>
ZEL_SSE2_FUNCTION MaskWord MaskBySse2(const char* p, char c, char a, char b, size_t n,
                                      bool* found) {
  const __m128i pattern = _mm_set1_epi8(c);
  const __m128i first = _mm_set1_epi8(a);
  const __m128i second = _mm_set1_epi8(b);
  MaskWord mask = 0;
  MaskWord otherBits = 0;
  for (size_t i = 0; i < n; i += kMaskStep) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const uint32_t bits =
        static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, pattern)));
    mask |= static_cast<MaskWord>(bits) << i;
    if (kNoteOthers) {
      const __m128i others =
          _mm_or_si128(_mm_cmpeq_epi8(bytes, first), _mm_cmpeq_epi8(bytes, second));
      otherBits |= static_cast<MaskWord>(static_cast<uint32_t>(_mm_movemask_epi8(others)))
                   << i;
    }
  }
  if (kNoteOthers && (otherBits & LowBits(n)) != 0) *found = true;
  return mask & LowBits(n);
}

// The bits of the bytes equal to `c` among the sixteen of `bytes`, moved to place `i`.
ZEL_SSE2_FUNCTION MaskWord Sse2BitsAt(__m128i bytes, __m128i c, size_t i) {
  return static_cast<MaskWord>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, c))))
         << i;
}

// LineEndMasks sixteen bytes at a time: the three compares share each read.
ZEL_SSE2_FUNCTION LineEndBits LineEndMasksBySse2(const char* p, size_t n) {
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i zero = _mm_setzero_si128();
  LineEndBits bits = {0, 0, 0};
  for (size_t i = 0; i < n; i += kMaskStep) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    bits.lf |= Sse2BitsAt(bytes, lf, i);
    bits.cr |= Sse2BitsAt(bytes, cr, i);
    bits.zero |= Sse2BitsAt(bytes, zero, i);
  }
  const MaskWord kept = LowBits(n);
  return LineEndBits{bits.lf & kept, bits.cr & kept, bits.zero & kept};
}

// ByteMask sixteen bytes at a time.
ZEL_SSE2_FUNCTION MaskWord ByteMaskBySse2(const char* p, char c, size_t n) {
  return MaskBySse2<false>(p, c, c, c, n, nullptr);
}

// ByteMaskAndAny sixteen bytes at a time: the three compares share each read.
ZEL_SSE2_FUNCTION MaskWord ByteMaskAndAnyBySse2(const char* p, char c, char a, char b,
                                                size_t n, bool* found) {
  return MaskBySse2<true>(p, c, a, b, n, found);
}
#endif

// Bit i set when p[i] == c, for the `n` (at most kMaskedBytes) bytes at `p`. Reads the bytes
// up to `p + n` rounded up to a multiple of kMaskStep, all of which must be readable; what
// lies beyond the `n` bytes leaves no bit.
inline MaskWord ByteMask(const char* p, char c, size_t n) {
#if ZEL_SSE2_MASKS == 1
  return ByteMaskBySse2(p, c, n);
#elif ZEL_SSE2_MASKS == 2
  return kProcessorHasSse2 ? ByteMaskBySse2(p, c, n) : ByteMaskByWords(p, c, n);
#else
  return ByteMaskByWords(p, c, n);
#endif
}

// ByteMask of `c` for the `n` bytes at `p`, and `*found` set when one of them equals `a` or
// `b` (left as it is otherwise): a second question answered from the same reads. Reads as
// ByteMask does.
inline MaskWord ByteMaskAndAny(const char* p, char c, char a, char b, size_t n, bool* found) {
#if ZEL_SSE2_MASKS == 1
  return ByteMaskAndAnyBySse2(p, c, a, b, n, found);
#elif ZEL_SSE2_MASKS == 2
  return kProcessorHasSse2 ? ByteMaskAndAnyBySse2(p, c, a, b, n, found)
                           : ByteMaskAndAnyByWords(p, c, a, b, n, found);
#else
  return ByteMaskAndAnyByWords(p, c, a, b, n, found);
#endif
}

// The ByteMask of LF, of CR and of the zero byte for the `n` (at most kMaskedBytes) bytes at
// `p`, from one pass over them. Reads as ByteMask does.
inline LineEndBits LineEndMasks(const char* p, size_t n) {
#if ZEL_SSE2_MASKS == 1
  return LineEndMasksBySse2(p, n);
#else
#if ZEL_SSE2_MASKS == 2
  if (kProcessorHasSse2) return LineEndMasksBySse2(p, n);
#endif
  return LineEndBits{ByteMaskByWords(p, '\n', n), ByteMaskByWords(p, '\r', n),
                     ByteMaskByWords(p, '\0', n)};
#endif
}

// ByteMaskAndAny of the `n` (at most kMaskedBytes) bytes at `p`, of which only those before
// `readable` may be read: a run too near that end is copied out first.
inline MaskWord ByteMaskAndAnyBefore(const char* p, char c, char a, char b, size_t n,
                                     const char* readable, bool* found) {
  const size_t reach = (n + kMaskStep - 1) / kMaskStep * kMaskStep;
  if (static_cast<size_t>(readable - p) >= reach) return ByteMaskAndAny(p, c, a, b, n, found);
  char run[(kMaskedBytes + kMaskStep - 1) / kMaskStep * kMaskStep] = {};
  std::memcpy(run, p, n);
  return ByteMaskAndAny(run, c, a, b, n, found);
}

}  // namespace platform
}  // namespace zel

#endif  // ZELCFG_PLATFORM_BYTE_MASKS_H_
