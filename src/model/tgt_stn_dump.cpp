// Diagnostic dumps of target stations and HKU maps to a caller's stream.
#include <cstdio>

#include "zelcfg.h"
#include "platform/platform.h"

namespace {

constexpr int kDataWords = 68;
constexpr int kWordsPerBlock = 4;

// Labels of the HKU map bits 0 to 16; higher bits get the numbered fallback label.
const char* const kDevMapLabels[] = {
    "(CPUHKU/HKU0) ", "(RIO1-1/HKU1) ", "(RIO1-2/HKU2) ", "(RIO1-3/HKU3) ",
    "(RIO1-4) ",      "(RIO1-5) ",      "(RIO1-6) ",      "(RIO1-7) ",
    "(RIO1-8) ",      "(RIO2-1) ",      "(RIO2-2) ",      "(RIO2-3) ",
    "(RIO2-4) ",      "(RIO2-5) ",      "(RIO2-6) ",      "(RIO2-7) ",
    "(RIO2-8) ",
};
constexpr int kLabelledBits = sizeof kDevMapLabels / sizeof kDevMapLabels[0];

void DumpDataWords(const ZelTgtStn& stn, FILE* out) {
  for (int i = 0; i < kDataWords; ++i) {
    if (i % kWordsPerBlock == 0) {
      std::fprintf(out, "Unit%2d ", i / kWordsPerBlock);
    } else {
      std::fputs("       ", out);
    }
    std::fprintf(out, "m_wData[%2d] : 0x%04X\n", i, static_cast<unsigned>(stn.m_wData[i]));
  }
}

}  // namespace

void ZelTgtStn::DbgDump(FILE* out) const {
  if (out == nullptr) return;
  std::fprintf(out, "m_wDomainNo  : %d\n", static_cast<int>(m_wDomainNo));
  std::fprintf(out, "m_wStnNo     : %d\n", static_cast<int>(m_wStnNo));
  std::fprintf(out, "m_szStnType  : \"%s\"\n", m_szStnType);
  std::fprintf(out, "m_szStnName        : \"%s\"\n", m_szStnName);
  std::fprintf(out, "m_szEtherHostName  : \"%s\"\n", m_szEtherHostName);
  std::fprintf(out, "m_szEtherIpAddress : \"%s\"\n", m_szEtherIpAddress);
  std::fprintf(out, "m_szXnetHostName   : \"%s\"\n", m_szXnetHostName);
  std::fprintf(out, "m_szXnetIpAddress  : \"%s\"\n", m_szXnetIpAddress);
  std::fprintf(out, "m_wStnTypeId : %d\n", static_cast<int>(m_wStnTypeId));
  std::fprintf(out, "m_wGroup     : %d\n", static_cast<int>(m_wGroup));
  std::fprintf(out, "m_wSubGroup  : %d\n", static_cast<int>(m_wSubGroup));
  // The map prints as a signed number: all bits set shows as -1.
  std::fprintf(out, "m_dwDevMap   : %d\n", static_cast<int>(static_cast<int32_t>(m_dwDevMap)));
  std::fprintf(out, "m_dwFlags    : 0x%08X\n", static_cast<unsigned>(m_dwFlags));
  DumpDataWords(*this, out);
  std::fputs("\n", out);
}

ZEL_CAPI void ZEL_STDCALL ZelADbgDumpTgtStns(ZelTgtStn* const* stations, FILE* out) {
  if (out == nullptr) return;
  // Each entry and each station is probed before it is read; the list ends at the first
  // entry that is null or cannot be read.
  for (; zel::platform::IsReadableObject(stations) && *stations != nullptr; ++stations) {
    if (!zel::platform::IsReadableObject(*stations)) return;
    (*stations)->DbgDump(out);
  }
}

ZEL_CAPI void ZEL_STDCALL ZelADbgDumpDevMap(uint32_t devMap, FILE* out) {
  if (out == nullptr) return;
  std::fprintf(out, "DevMap:0x%08X ", static_cast<unsigned>(devMap));
  for (int bit = 0; bit < 32 && (devMap >> bit) != 0; ++bit) {
    if (!((devMap >> bit) & 1u)) continue;
    if (bit < kLabelledBits) {
      std::fputs(kDevMapLabels[bit], out);
    } else {
      std::fprintf(out, "(?[bit%d]) ", bit);
    }
  }
  std::fputs("\n", out);
}
