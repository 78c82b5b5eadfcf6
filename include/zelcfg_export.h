/** \file
 * zelcfg_export.h: the export and calling-convention macros of ZelCfg, for C and C++.
 *
 * The product is a 32-bit Windows DLL whose plain-named functions use the Windows standard
 * calling convention (ZEL_STDCALL); other platforms build the same source as an ordinary
 * shared library, where the convention macros are empty. Included by zelcfg.h, zelcfg_c.h
 * and zelcfg_faults.h.
 */
#ifndef ZELCFG_EXPORT_H_
#define ZELCFG_EXPORT_H_

#if defined(_WIN32)
#if defined(ZELCFG_BUILDING)
#define ZEL_API __declspec(dllexport)
#else
#define ZEL_API __declspec(dllimport)
#endif
#define ZEL_STDCALL __stdcall
#define ZEL_CDECL __cdecl
#else
#define ZEL_API __attribute__((visibility("default")))
#define ZEL_STDCALL
#define ZEL_CDECL
#endif

/* Plain-named exported functions (no C++ name decoration). */
#if defined(__cplusplus)
#define ZEL_CAPI extern "C" ZEL_API
#else
#define ZEL_CAPI extern ZEL_API
#endif

#endif /* ZELCFG_EXPORT_H_ */
