// Inlining hints for the few hot paths of a load whose helpers the compiler would otherwise
// keep out of line (each field of a line passing through a call) or pull in whole (a rare,
// bulky path crowding the common one).
#ifndef ZELCFG_PLATFORM_INLINING_H_
#define ZELCFG_PLATFORM_INLINING_H_

#if defined(__GNUC__) || defined(__clang__)
#define ZEL_ALWAYS_INLINE inline __attribute__((always_inline))
#define ZEL_NOINLINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define ZEL_ALWAYS_INLINE __forceinline
#define ZEL_NOINLINE __declspec(noinline)
#else
#define ZEL_ALWAYS_INLINE inline
#define ZEL_NOINLINE
#endif

#endif  // ZELCFG_PLATFORM_INLINING_H_
