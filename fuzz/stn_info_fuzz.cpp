// Station list files: Load and Examine of arbitrary bytes must neither crash nor leak, must
// agree on the result, and must leave the list sorted with resolved monitor links, or empty.
#include "fuzz_support.h"
#include "zelcfg.h"

namespace {

bool IsEmpty(const ZelStnInfo& info) {
  return info.m_StnSlot.m_lNumStn == 0 && info.m_lVersion == 0 && info.m_pCmnt == nullptr &&
         info.m_szProjectName[0] == '\0' && info.m_szInfoText[0] == '\0';
}

// Whether the monitor id of every station names the first station with its monitoring
// numbers (0 when there is none).
bool MonitorLinksResolved(ZelStnSlot& slot) {
  for (int32_t i = 0; i < slot.m_lNumStn; ++i) {
    const ZelStn* stn = slot.Enum(static_cast<uint32_t>(i));
    uint32_t expected = 0;
    for (int32_t j = 0; j < slot.m_lNumStn; ++j) {
      const ZelStn* other = slot.Enum(static_cast<uint32_t>(j));
      if (other->m_TgtStn.DomainNo() == stn->m_wMonitorDomainNo &&
          other->m_TgtStn.StnNo() == stn->m_wMonitorStnNo) {
        expected = other->m_dwId;
        break;
      }
    }
    if (stn->m_dwMonitorId != expected) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static zelfuzz::InputFile input;
  const char* path = input.Write(data, size);

  ZelStnInfo info;
  const int32_t loaded = info.Load(path);
  ZELFUZZ_CHECK(loaded >= 0);
  if (loaded == 0) {
    ZELFUZZ_CHECK(info.m_StnSlot.IsValid() == 1);
    ZELFUZZ_CHECK(info.m_lVersion <= 5);
    ZELFUZZ_CHECK(info.m_pCmnt == nullptr || info.m_pCmnt[0] != '\0');
    ZELFUZZ_CHECK(MonitorLinksResolved(info.m_StnSlot));
    info.DbgDump(zelfuzz::NullSink());
    info.m_StnSlot.DbgDump(zelfuzz::NullSink());
    ZelTgtStnInfo targets;
    targets = info.m_StnSlot;
    ZELFUZZ_CHECK(targets.m_lNumStn == info.m_StnSlot.m_lNumStn);
  } else {
    ZELFUZZ_CHECK(IsEmpty(info));
  }

  ZelStnInfo examined;
  const int32_t checked = examined.Examine(path, zelfuzz::NullSink());
  ZELFUZZ_CHECK(checked == loaded);
  ZELFUZZ_CHECK(IsEmpty(examined));
  return 0;
}
