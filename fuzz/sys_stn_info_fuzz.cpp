// System revision files: Load of arbitrary bytes must neither crash nor leak, and every
// record it keeps holds terminated texts of at most 15 characters.
#include "fuzz_support.h"
#include "zelcfg.h"

namespace {

bool Terminated(const char* text, size_t capacity) {
  // The search stops at capacity, so a field without a terminator yields false instead of being
  // read past its end, as strlen would do.
  return memchr(text, '\0', capacity) != nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static zelfuzz::InputFile input;
  const char* path = input.Write(data, size);

  ZelSysStnInfo info;
  const int32_t loaded = info.Load(path);
  ZELFUZZ_CHECK(loaded == 0 || loaded == -8 || loaded == -12);
  // Checked before the result is examined because a failed load can still leave a project name
  // from an earlier PJTN line.
  ZELFUZZ_CHECK(Terminated(info.m_szProjectName, sizeof info.m_szProjectName));
  if (loaded != 0) {
    ZELFUZZ_CHECK(info.m_lNumStn == 0 && info.m_pSysInfs == nullptr);
  }
  // After a failed load the count is 0, so the null array is never indexed.
  for (int32_t i = 0; i < info.m_lNumStn; ++i) {
    const ZelSysStn& stn = info.m_pSysInfs[i];
    ZELFUZZ_CHECK(Terminated(stn.m_szStnName, 16) && Terminated(stn.m_szStnType, 16) &&
                  Terminated(stn.m_szEtherHostName, 16) &&
                  Terminated(stn.m_szEtherIpAddress, 16) &&
                  Terminated(stn.m_szXnetHostName, 16) &&
                  Terminated(stn.m_szXnetIpAddress, 16) && stn.m_szComputerName[0] == '\0');
  }
  info.DbgDump(zelfuzz::NullSink());
  info.DbgDumpSysInfs(zelfuzz::NullSink());
  // Destroyed before info, so an array shared by both would be released twice here.
  ZelSysStnInfo copy(info);
  ZELFUZZ_CHECK(copy.m_lNumStn == info.m_lNumStn);
  ZELFUZZ_CHECK(strcmp(copy.QueryProjectName(), info.QueryProjectName()) == 0);
  return 0;
}
