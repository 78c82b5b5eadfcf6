// A station list file that loads without fault must survive Save and Load unchanged: the
// same header, the same stations in the same order with the same target station records
// and the same monitoring attributes.
#include <string>

#include "fuzz_support.h"
#include "zelcfg.h"

namespace {

bool SameText(const char* a, const char* b) {
  if (!a || !b) return a == b;
  return strcmp(a, b) == 0;
}

// The bus address of the station a monitor id names, so that links can be compared across
// loads (ids are new in every load). 0xFFFFFFFF for an id that names no station.
uint32_t LinkedAddress(ZelStnSlot& slot, uint32_t id) {
  if (id == 0) return 0;
  ZelStn** entry = slot.FindStn(id);
  if (!entry) return 0xFFFFFFFFu;
  return (static_cast<uint32_t>((*entry)->m_TgtStn.DomainNo()) << 16) |
         (*entry)->m_TgtStn.StnNo();
}

void CheckSameStation(ZelStnSlot& originalSlot, const ZelStn& a, ZelStnSlot& reloadedSlot,
                      const ZelStn& b) {
  ZELFUZZ_CHECK(zelfuzz::SameBytes(&a.m_TgtStn, &b.m_TgtStn, sizeof(ZelTgtStn)));
  ZELFUZZ_CHECK(strcmp(a.m_Remote, b.m_Remote) == 0);
  ZELFUZZ_CHECK(strcmp(a.m_szComputerName, b.m_szComputerName) == 0);
  ZELFUZZ_CHECK(SameText(a.QueryLogPath(), b.QueryLogPath()));
  ZELFUZZ_CHECK(a.m_wMonitorDomainNo == b.m_wMonitorDomainNo);
  ZELFUZZ_CHECK(a.m_wMonitorStnNo == b.m_wMonitorStnNo);
  ZELFUZZ_CHECK(a.m_dwFlags == b.m_dwFlags);
  ZELFUZZ_CHECK(LinkedAddress(originalSlot, a.m_dwMonitorId) ==
                LinkedAddress(reloadedSlot, b.m_dwMonitorId));
}

// The remote text of a station is read back untrimmed; only a CR at its end is lost.
bool EndsWithCr(const char* text) {
  const size_t length = strlen(text);
  return length > 0 && text[length - 1] == '\r';
}

// Texts that the file format does not give back unchanged (see ChangesWhenReadBack).
bool ChangesWhenReadBack(ZelStnInfo& list) {
  if (zelfuzz::ChangesWhenReadBack(list.m_szProjectName) ||
      zelfuzz::ChangesWhenReadBack(list.m_szInfoText) ||
      (list.QueryCmnt() && zelfuzz::ChangesWhenReadBack(list.QueryCmnt()))) {
    return true;
  }
  for (int32_t i = 0; i < list.m_StnSlot.m_lNumStn; ++i) {
    const ZelStn* stn = list.m_StnSlot.Enum(static_cast<uint32_t>(i));
    if (zelfuzz::StationChangesWhenReadBack(stn->m_TgtStn) ||
        zelfuzz::ChangesWhenReadBack(stn->m_szComputerName) ||
        EndsWithCr(stn->m_Remote) ||
        (stn->QueryLogPath() && zelfuzz::ChangesWhenReadBack(stn->QueryLogPath()))) {
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static zelfuzz::InputFile input;
  static const zelfuzz::ScratchFile saved("round-trip-list.cfg");

  ZelStnInfo original;
  if (original.Load(input.Write(data, size)) != 0) return 0;
  if (ChangesWhenReadBack(original)) return 0;
  if (zelfuzz::SaveLosesByDesign<ZelStnInfo>(input.Path())) return 0;

  ZELFUZZ_CHECK(original.Save(saved.Path()) == 0);
  ZelStnInfo reloaded;
  const int32_t result = reloaded.Load(saved.Path());
  if (result != 0) {
    fprintf(stderr, "the saved list does not load again (%d)\n", result);
    ZelStnInfo examined;
    examined.Examine(saved.Path(), stderr);
  }
  ZELFUZZ_CHECK(result == 0);

  ZELFUZZ_CHECK(reloaded.m_lVersion == original.m_lVersion);
  ZELFUZZ_CHECK(reloaded.m_lNumExStn == original.m_lNumExStn);
  ZELFUZZ_CHECK(strcmp(reloaded.m_szInfoText, original.m_szInfoText) == 0);
  ZELFUZZ_CHECK(strcmp(reloaded.m_szProjectName, original.m_szProjectName) == 0);
  ZELFUZZ_CHECK(SameText(reloaded.QueryCmnt(), original.QueryCmnt()));
  ZELFUZZ_CHECK(zelfuzz::SameBytes(&reloaded.m_CreateTime, &original.m_CreateTime,
                                   sizeof original.m_CreateTime));
  ZELFUZZ_CHECK(zelfuzz::SameBytes(&reloaded.m_ModifyTime, &original.m_ModifyTime,
                                   sizeof original.m_ModifyTime));
  ZELFUZZ_CHECK(reloaded.m_StnSlot.m_lNumStn == original.m_StnSlot.m_lNumStn);
  for (int32_t i = 0; i < original.m_StnSlot.m_lNumStn; ++i) {
    CheckSameStation(original.m_StnSlot, *original.m_StnSlot.Enum(static_cast<uint32_t>(i)),
                     reloaded.m_StnSlot, *reloaded.m_StnSlot.Enum(static_cast<uint32_t>(i)));
  }
  return 0;
}
