// The raw element storage of ZelTgtStn for code of the library that fills records after it
// has applied the designation rules itself: the station line parsers set element bits one
// keyword at a time, the comparison reads bits of elements that are invalid on one side.
// These setters apply no rule; callers check first (ZelTgtStn::Check... rules).
#ifndef ZELCFG_MODEL_TGT_STN_ACCESS_H_
#define ZELCFG_MODEL_TGT_STN_ACCESS_H_

#include <cstdint>

#include "zelcfg.h"

namespace zel {

struct TgtStnAccess {
  // Sets bit (m_dwValue & 0xF) of m_dwFlags for a performance element entry.
  static void SetPerfBit(ZelTgtStn* stn, const TokenContext* entry) { stn->SetPerfBit(entry); }
  // The same for a notification element entry.
  static void SetNotifyBit(ZelTgtStn* stn, const TokenContext* entry) {
    stn->SetNotifyBit(entry);
  }
  // Sets a status element entry's bit in the block of `hkuNo` (nothing outside 0 to 20).
  static void SetStatBit(ZelTgtStn* stn, const TokenContext* entry, int hkuNo) {
    stn->SetStatBit(entry, hkuNo);
  }
  // Sets or clears one element bit; station-wide elements only at the primary HKU.
  static void SetElementBit(ZelTgtStn* stn, int hkuNo, uint32_t elementNo, int flag) {
    stn->SetElementBit(hkuNo, elementNo, flag);
  }
  // 1 when the element's bit is set (station-wide bits whatever the HKU), else 0.
  static int QueryElementBit(const ZelTgtStn& stn, int hkuNo, uint32_t elementNo) {
    return stn.QueryElementBit(hkuNo, elementNo);
  }
  // 1 when the element may be designated at the HKU of this station, else 0.
  static int IsValidElement(const ZelTgtStn& stn, int hkuNo, uint32_t elementNo) {
    return stn.IsValidElement(hkuNo, elementNo);
  }
};

}  // namespace zel

#endif  // ZELCFG_MODEL_TGT_STN_ACCESS_H_
