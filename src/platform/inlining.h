// Inlining hints for the few hot paths of a load whose helpers the compiler would otherwise
// keep out of line (each field of a line passing through a call) or pull in whole (a rare,
// bulky path crowding the common one), and a hint that memory is read soon (a look-up whose
// slot can be asked for ahead of the work before it).
#ifndef ZELCFG_PLATFORM_INLINING_H_
#define ZELCFG_PLATFORM_INLINING_H_

#if defined(__GNUC__) || defined(__clang__)
#define ZEL_ALWAYS_INLINE inline __attribute__((always_inline))
#define ZEL_NOINLINE __attribute__((noinline))
#define ZEL_PREFETCH(address) __builtin_prefetch(address)
#elif defined(_MSC_VER)
#define ZEL_ALWAYS_INLINE __forceinline
#define ZEL_NOINLINE __declspec(noinline)
#define ZEL_PREFETCH(address) ((void)(address))
#else
#define ZEL_ALWAYS_INLINE inline
#define ZEL_NOINLINE
#define ZEL_PREFETCH(address) ((void)(address))
#endif

#endif  // ZELCFG_PLATFORM_INLINING_H_
