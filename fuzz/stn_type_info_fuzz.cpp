// Station type files: Load of arbitrary bytes must neither crash nor leak; Examine must give
// the same result; the types read can be enumerated, found and dumped.
#include "fuzz_support.h"
#include "zelcfg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static zelfuzz::InputFile input;
  const char* path = input.Write(data, size);

  ZelStnTypeInfo info;
  const int32_t loaded = info.Load(path);
  ZELFUZZ_CHECK(loaded >= 0);
  ZelStnType* first = nullptr;
  if (loaded == 0) {
    for (int32_t i = 0; i < info.QueryNumStn(); ++i) {
      ZelStnType* type = nullptr;
      ZELFUZZ_CHECK(info.Enum(static_cast<uint32_t>(i), &type) == 0 && type != nullptr);
      ZELFUZZ_CHECK(strlen(type->m_szStnType) <= 8 && type->m_szDummy1[0] == '\0');
      ZELFUZZ_CHECK(type->m_wStnTypeId <= 143);
      ZelStnType* found = info.Find(type->m_szStnType);
      ZELFUZZ_CHECK(found != nullptr && found <= type);
    }
    info.DbgDumpStnTypes(zelfuzz::NullSink());
    ZelStnTypeInfo copy(info);
    ZELFUZZ_CHECK(copy.QueryNumStn() == info.QueryNumStn());
  } else {
    ZELFUZZ_CHECK(info.QueryNumStn() == 0 && info.Enum(0, &first) == -3);
  }

  ZelStnTypeInfo examined;
  ZELFUZZ_CHECK(examined.Examine(path, zelfuzz::NullSink()) == loaded);
  ZELFUZZ_CHECK(examined.QueryNumStn() == 0 && examined.Enum(0, &first) == -3);
  return 0;
}
