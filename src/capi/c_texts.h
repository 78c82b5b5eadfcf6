// How the C interface hands texts and times out and takes texts in.
#ifndef ZELCFG_CAPI_C_TEXTS_H_
#define ZELCFG_CAPI_C_TEXTS_H_

#include <cstdint>

#include "zelcfg.h"
#include "zelcfg_c.h"

namespace zel {
namespace capi {

// Copies `text` (null counts as "") into `buffer` of `size` bytes, always terminated: 0,
// -12 when it had to be cut, -2 for an unwritable buffer or a size of 0.
int32_t CopyOut(const char* text, char* buffer, uint32_t size);

// Whether `text` is a readable string (a null pointer is not).
bool IsInText(const char* text);

// Copies a time record out to `out`, which the caller found writable.
void CopyTime(const SYSTEMTIME& time, ZELC_TIME* out);

}  // namespace capi
}  // namespace zel

#endif  // ZELCFG_CAPI_C_TEXTS_H_
