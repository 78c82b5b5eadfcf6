// The fields, elements and units of a target station record as the C interface names them
// (ZelcField), shared by the stations of a target station file and of a station list.
#ifndef ZELCFG_CAPI_STATION_FIELDS_H_
#define ZELCFG_CAPI_STATION_FIELDS_H_

#include <cstdint>

#include "zelcfg.h"

namespace zel {
namespace capi {

// Reads a number field into `*value`: 0, -2 for a field that is no number field of the
// record or an unwritable `value`.
int32_t GetRecordNumber(const ZelTgtStn& stn, int32_t field, int32_t* value);
// Reads a text field: 0, -12 cut, -2.
int32_t GetRecordText(const ZelTgtStn& stn, int32_t field, char* buffer, uint32_t size);
// Changes a number / text field of `stn`, which the caller then checks and commits: 0, -2
// for a read-only field, a field of the other sort or a number no field takes, -15 from the
// kind, redundancy and sub-group setters.
int32_t SetRecordNumber(ZelTgtStn* stn, int32_t field, int32_t value);
int32_t SetRecordText(ZelTgtStn* stn, int32_t field, const char* text);

// Element bit at a unit: 0, -2 unwritable `value`, -7 not designatable there.
int32_t GetRecordElement(const ZelTgtStn& stn, int32_t hkuNo, uint32_t elementNo,
                         int32_t* value);
// Sets or clears an element at a unit (ZelTgtStn::SetElement): 0, -7. A unit element (a
// status element, numbers from 32 on) set at a unit not in use, which only the primary unit
// admits, takes the unit into use: the reader gives the primary unit back in use for such an
// element of the STN line, so the record now holds what a load of its lines gives.
int32_t SetRecordElement(ZelTgtStn* stn, int32_t hkuNo, uint32_t elementNo, int32_t value);
// The next unit in use after `*hkuNo`: 0, -11 at the end, -2 for unusable pointers.
int32_t NextRecordUnit(const ZelTgtStn& stn, int32_t* hkuNo);
// The next set element (ZelTgtStn::FindNextElement) with the C types.
int32_t NextRecordElement(const ZelTgtStn& stn, int32_t* hkuNo, uint32_t* elementNo);

}  // namespace capi
}  // namespace zel

#endif  // ZELCFG_CAPI_STATION_FIELDS_H_
