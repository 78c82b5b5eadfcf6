/* zelcfg_toolkit_c.h: the formatter, the comparison and the audit of the zelcfg tool for C and every
 * language that calls C (Python's ctypes), in the shared library zelcfg_toolkit
 * (libzelcfg_toolkit.so, zelcfg_toolkit.dll beside zelcfg.dll).
 *
 * What these functions give is what `zelcfg fmt` and `zelcfg compare --json` print, byte for
 * byte; what they refuse they name with the texts those commands write on standard error.
 *
 * Conventions of every function below:
 *  - The result is ZELT_DONE (0), ZELT_DIFFERENT (1, comparison and audit only), ZELT_REFUSED (2: a
 *    file with faults, or formatting would lose something; *refusal names what) or
 *    ZELT_FAILED (3: a file that cannot be read, is of the wrong kind, a wrong argument;
 *    *refusal says why).
 *  - Every output pointer may be null (that output is not wanted). What the library returns
 *    through one is allocated by the library, terminated by a zero byte (beyond the `size`
 *    reported, for bytes), and released by the caller with ZeltFree, and by nothing else
 *    (not free: on Windows the caller's C runtime may not be the library's). An output that
 *    has nothing to say is set to null.
 *  - Texts (*refusal, the JSON document) are UTF-8. The library's messages are in the user's
 *    language, as the tool's are (LC_ALL, LC_MESSAGES, LANG; the user's default language on
 *    Windows).
 *  - Calls take the C calling convention (cdecl) on every platform. They may be made from
 *    one thread at a time.
 */
#ifndef ZELCFG_TOOLKIT_C_H_
#define ZELCFG_TOOLKIT_C_H_

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#if defined(ZELCFG_TOOLKIT_C_BUILD)
#define ZELT_API __declspec(dllexport)
#else
#define ZELT_API __declspec(dllimport)
#endif
#else
#define ZELT_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define ZELT_DONE 0
#define ZELT_DIFFERENT 1
#define ZELT_REFUSED 2
#define ZELT_FAILED 3

/* Formats the file at `path` as `zelcfg fmt` does: `kind` "target", "stations" or null (the
 * kind is recognised from the content); `allowLoss` non-zero formats also what the library's
 * warnings say formatting would lose (--allow-loss). ZELT_DONE: *formatted holds the
 * canonical form with the file's own line ends (CR LF or LF; CR LF for mixed ones, as fmt
 * keeps them), *formattedSize its length in bytes. */
ZELT_API int32_t ZeltFormatFile(const char* path, const char* kind, int32_t allowLoss,
                                char** formatted, size_t* formattedSize, char** refusal);

/* The same for the `size` bytes at `data`, a file named `name` in the fault records and
 * refusals (null: "<stdin>"). */
ZELT_API int32_t ZeltFormatBytes(const char* name, const char* data, size_t size,
                                 const char* kind, int32_t allowLoss, char** formatted,
                                 size_t* formattedSize, char** refusal);

/* Compares the target station files `localPath` and `remotePath`: ZELT_DONE when they are
 * identical, ZELT_DIFFERENT when not; either way *json holds the document that
 * `zelcfg compare --json` prints (docs/compare-json.md). */
ZELT_API int32_t ZeltDifferences(const char* localPath, const char* remotePath, char** json,
                                 char** refusal);

/* Audits the files of a plant as `zelcfg audit` does: two or more of the target station file
 * `target`, the station list `list`, the system revision file `sysrev` and the station type
 * file `types` (null: not given). ZELT_DONE when they agree, ZELT_DIFFERENT on findings;
 * either way *json holds the document that `zelcfg audit --format json` prints (the json
 * format of docs/check-json.md, the findings as warnings ZC150 and after). ZELT_FAILED for
 * fewer than two files or one that cannot be used (*refusal names it). The findings'
 * messages are English. */
ZELT_API int32_t ZeltAudit(const char* target, const char* list, const char* sysrev,
                           const char* types, char** json, char** refusal);

/* Releases what a function above returned; null is ignored. */
ZELT_API void ZeltFree(void* p);

#ifdef __cplusplus
}
#endif

#endif /* ZELCFG_TOOLKIT_C_H_ */
