// Target station files: Load and Examine of arbitrary bytes must neither crash nor leak,
// must agree on the result, and must leave the object in the state their contract gives.
#include "fuzz_support.h"
#include "zelcfg.h"

namespace {

// An object that failed a load or was examined holds nothing at all.
bool IsEmpty(const ZelTgtStnInfo& info) {
  return info.m_lNumStn == 0 && info.m_pTgtStns == nullptr && info.m_lVersion == 0 &&
         info.m_szProjectName[0] == '\0' && info.m_szPath[0] == '\0' &&
         info.m_szRemote[0] == '\0';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static zelfuzz::InputFile input;
  const char* path = input.Write(data, size);

  ZelTgtStnInfo info;
  const int32_t loaded = info.Load(path);
  ZELFUZZ_CHECK(loaded >= 0);
  if (loaded == 0) {
    ZELFUZZ_CHECK(info.m_pTgtStns != nullptr && info.m_lNumStn >= 0 && info.m_lNumStn < 4096);
    ZELFUZZ_CHECK(info.m_lVersion <= 5);
    info.DbgDump(zelfuzz::NullSink());
    for (int32_t i = 0; i < info.m_lNumStn; ++i) {
      ZelTgtStn* stn = nullptr;
      ZELFUZZ_CHECK(info.Enum(static_cast<uint32_t>(i), &stn) == 0 && stn != nullptr);
      stn->DbgDump(zelfuzz::NullSink());
    }
    ZelTgtStn* beyond = nullptr;
    ZELFUZZ_CHECK(info.Enum(static_cast<uint32_t>(info.m_lNumStn), &beyond) == -6);
    ZELFUZZ_CHECK(info.CompareTgtStnInfo(info, zelfuzz::NullSink()) == 1);
  } else {
    ZELFUZZ_CHECK(IsEmpty(info));
  }

  ZelTgtStnInfo examined;
  const int32_t checked = examined.Examine(path, zelfuzz::NullSink());
  ZELFUZZ_CHECK(checked == loaded);
  ZELFUZZ_CHECK(IsEmpty(examined));
  return 0;
}
