// A target station file that loads without fault (and names its project) must survive Save
// and Load unchanged: the same header, the same stations byte for byte, and a comparison
// that finds both the same.
#include <string>

#include "fuzz_support.h"
#include "zelcfg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static zelfuzz::InputFile input;
  static const zelfuzz::ScratchFile saved("round-trip.cfg");

  ZelTgtStnInfo original;
  if (original.Load(input.Write(data, size)) != 0) return 0;
  // Without a project name the saved file does not load again, by design.
  if (original.m_szProjectName[0] == '\0') return 0;
  if (zelfuzz::ChangesWhenReadBack(original.m_szProjectName) ||
      zelfuzz::ChangesWhenReadBack(original.m_szPath) ||
      zelfuzz::ChangesWhenReadBack(original.m_szRemote)) {
    return 0;
  }
  for (int32_t i = 0; i < original.m_lNumStn; ++i) {
    if (zelfuzz::StationChangesWhenReadBack(original.m_pTgtStns[i])) return 0;
  }
  if (zelfuzz::SaveLosesByDesign<ZelTgtStnInfo>(input.Path())) return 0;

  ZELFUZZ_CHECK(original.Save(saved.Path(), nullptr) == 0);
  ZelTgtStnInfo reloaded;
  const int32_t result = reloaded.Load(saved.Path());
  if (result != 0) {
    fprintf(stderr, "the saved file does not load again (%d)\n", result);
    reloaded.Examine(saved.Path(), stderr);
  }
  ZELFUZZ_CHECK(result == 0);

  ZELFUZZ_CHECK(reloaded.m_lVersion == original.m_lVersion);
  ZELFUZZ_CHECK(zelfuzz::SameBytes(&reloaded.m_CreateTime, &original.m_CreateTime,
                                   sizeof original.m_CreateTime));
  ZELFUZZ_CHECK(strcmp(reloaded.m_szProjectName, original.m_szProjectName) == 0);
  ZELFUZZ_CHECK(strcmp(reloaded.m_szPath, original.m_szPath) == 0);
  ZELFUZZ_CHECK(strcmp(reloaded.m_szRemote, original.m_szRemote) == 0);
  ZELFUZZ_CHECK(reloaded.m_lNumStn == original.m_lNumStn);
  for (int32_t i = 0; i < original.m_lNumStn; ++i) {
    ZELFUZZ_CHECK(zelfuzz::SameBytes(&reloaded.m_pTgtStns[i], &original.m_pTgtStns[i],
                                     sizeof(ZelTgtStn)));
  }
  ZELFUZZ_CHECK(original.CompareTgtStnInfo(reloaded, zelfuzz::NullSink()) == 1);
  return 0;
}
