// Messages and names through the C interface.
#include "capi/c_texts.h"
#include "frame/messages.h"
#include "frame/result_codes.h"
#include "zelcfg.h"
#include "zelcfg_c.h"

namespace {

namespace general = zel::general;

// The lookup of each table in each encoding, by [table][encoding].
const char* (*const kLookups[2][2])(int32_t) = {
    {zel::GeneralMessage, zel::GeneralMessageUtf8},
    {zel::ParseMessage, zel::ParseMessageUtf8},
};

}  // namespace

// Both tables share one entry point: table 0 holds the general results and table 1 the parse
// codes, while encoding 0 gives the library's own bytes and encoding 1 UTF-8.
int32_t ZEL_STDCALL ZelcMessage(int32_t table, int32_t code, int32_t encoding, char* buffer,
                                uint32_t size) {
  // Both numbers index kLookups directly, so they must be 0 or 1 before the next line reads the
  // array.
  if (table < 0 || table > 1 || encoding < 0 || encoding > 1) return general::kInvalidArgument;
  const char* text = kLookups[table][encoding](code);
  // The copy runs before the null test, so kInvalidArgument from CopyOut takes precedence over
  // kTargetNotFound for a code without text.
  const int32_t copied = zel::capi::CopyOut(text, buffer, size);
  if (copied == general::kInvalidArgument) return copied;
  return text == nullptr ? general::kTargetNotFound : copied;
}

int32_t ZEL_STDCALL ZelcElementName(uint32_t elementNo, char* buffer, uint32_t size) {
  const char* name = ZelElementName(elementNo);
  if (name == nullptr) return general::kElementInvalid;
  return zel::capi::CopyOut(name, buffer, size);
}

int32_t ZEL_STDCALL ZelcUnitName(int32_t kind, int32_t hkuNo, char* buffer, uint32_t size) {
  // Only the unit number is tested here; kind goes to ZelQueryHkuName as given.
  if (hkuNo < ZEL_UNIT_CPUHKU || hkuNo > ZEL_UNIT_HKU3) return general::kInvalidHkuNo;
  return zel::capi::CopyOut(ZelQueryHkuName(kind, hkuNo), buffer, size);
}
