// Where one byte value lies among up to 64 bytes, as a bit mask: the line scanner's one
// processor-specific step. SSE2 (always there on x86-64) compares sixteen bytes at once;
// elsewhere, the 32-bit Windows build among them, the four bytes of a word are compared at
// once.
#ifndef ZELCFG_PLATFORM_BYTE_MASKS_H_
#define ZELCFG_PLATFORM_BYTE_MASKS_H_

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zel {
namespace platform {

// The most bytes one mask covers, and the step in which ByteMask reads them.
constexpr size_t kMaskedBytes = 64;
constexpr size_t kMaskStep = 16;

// The first `n` bits set (n at most 64).
inline uint64_t LowBits(size_t n) {
  return n >= 64 ? ~static_cast<uint64_t>(0) : (static_cast<uint64_t>(1) << n) - 1;
}

#if defined(__SSE2__)

// Bit i set when p[i] == c, for the `n` (at most kMaskedBytes) bytes at `p`. Reads the bytes
// up to `p + n` rounded up to a multiple of kMaskStep, all of which must be readable; what
// lies beyond the `n` bytes leaves no bit.
inline uint64_t ByteMask(const char* p, char c, size_t n) {
  const __m128i pattern = _mm_set1_epi8(c);
  uint64_t mask = 0;
  for (size_t i = 0; i < n; i += kMaskStep) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const uint32_t bits =
        static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, pattern)));
    mask |= static_cast<uint64_t>(bits) << i;
  }
  return mask & LowBits(n);
}

#else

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

// Bit i set when p[i] == c, for the `n` (at most kMaskedBytes) bytes at `p`. Reads the bytes
// up to `p + n` rounded up to a multiple of kMaskStep, all of which must be readable; what
// lies beyond the `n` bytes leaves no bit.
inline uint64_t ByteMask(const char* p, char c, size_t n) {
  const uint32_t pattern = 0x01010101u * static_cast<unsigned char>(c);
  uint32_t halves[2] = {0, 0};
  for (size_t i = 0; i < n; i += 4) {
    uint32_t w;
    std::memcpy(&w, p + i, sizeof w);
    halves[i / 32] |= WordByteMask(w, pattern) << (i % 32);
  }
  return (static_cast<uint64_t>(halves[0]) | (static_cast<uint64_t>(halves[1]) << 32)) &
         LowBits(n);
}

#endif

// ByteMask of the `n` (at most kMaskedBytes) bytes at `p`, of which only those before
// `readable` may be read: a run too near that end is copied out first.
inline uint64_t ByteMaskBefore(const char* p, char c, size_t n, const char* readable) {
  const size_t reach = (n + kMaskStep - 1) / kMaskStep * kMaskStep;
  if (static_cast<size_t>(readable - p) >= reach) return ByteMask(p, c, n);
  char run[kMaskedBytes] = {};
  std::memcpy(run, p, n);
  return ByteMask(run, c, n);
}

}  // namespace platform
}  // namespace zel

#endif  // ZELCFG_PLATFORM_BYTE_MASKS_H_
