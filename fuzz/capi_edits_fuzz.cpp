// Random edits through the C interface's editing calls, each followed by a save and a load: a
// save that succeeds must give a file that loads without fault and reads back, through the
// C interface, exactly as the edited configuration. Both a target station file and a station
// list are edited. A save may refuse (-2) only a configuration with a unit in use that holds
// no element, the one state an edit makes that no file can hold.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdint>
#include <string>

#include "capi_snapshot.h"
#include "fuzz_support.h"
#include "zelcfg_c.h"

namespace {

using zel_test::kListLines;
using zel_test::kTgtLines;

// Numbers near the edges of what the fields take.
const int32_t kNumbers[] = {0,  1,  2,  3,  7,  20, 21, 46, 63, 64, 65, 79, 254, 255, 256,
                            -1, -5, 0xFFFF, 0x10000, INT_MAX, INT_MIN, 0x3F, 0x40, 0xFFFE};
const int32_t kFields[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 22, 23, 24, 25, 40, 41, 42, 50, 51, 52};

int32_t PickNumber(FuzzedDataProvider& in) {
  if (in.ConsumeBool()) return in.PickValueInArray(kNumbers);
  return in.ConsumeIntegral<int32_t>();
}

// A text with the bytes that matter more often: line ends, commas, blanks.
std::string PickText(FuzzedDataProvider& in) {
  static const char kBytes[] = {'\n', '\r', ',', ' ', '\t', '#', 'A', '1', '.', '\\'};
  const size_t length = in.ConsumeBool() ? in.ConsumeIntegralInRange<size_t>(0, 20)
                                         : in.ConsumeIntegralInRange<size_t>(0, 2100);
  std::string text;
  const char fill = in.PickValueInArray(kBytes);
  for (size_t i = 0; i < length && in.remaining_bytes() > 0; ++i) {
    const uint8_t b = in.ConsumeIntegral<uint8_t>();
    text += b < 64 ? kBytes[b % sizeof kBytes] : b < 128 ? fill : static_cast<char>(b ? b : 'x');
  }
  if (in.remaining_bytes() == 0) text.append(length > text.size() ? length - text.size() : 0, fill);
  return text;
}

// The scratch files of this process.
struct Paths {
  std::string tgtBase, listBase, saved;
  Paths() {
    char folder[] = "/tmp/zelcfg-capi-fuzz-XXXXXX";
    if (mkdtemp(folder) == nullptr) zelfuzz::Fail("mkdtemp", __FILE__, __LINE__);
    tgtBase = std::string(folder) + "/tgt.cfg";
    listBase = std::string(folder) + "/list.cfg";
    saved = std::string(folder) + "/saved.cfg";
    WriteText(tgtBase, kTgtLines);
    WriteText(listBase, kListLines);
  }
  static void WriteText(const std::string& path, const char* text) {
    FILE* f = fopen(path.c_str(), "wb");
    if (f == nullptr || fputs(text, f) < 0 || fclose(f) != 0) zelfuzz::Fail("write", __FILE__, __LINE__);
  }
};

// Whether a unit of a station is in use without any element: the state a save refuses.
template <typename H, typename NextUnit, typename GetElement>
bool HoldsEmptyUnit(H* h, uint32_t count, NextUnit nextUnit, GetElement getElement) {
  for (uint32_t i = 0; i < count; ++i) {
    for (int32_t hku = -1; nextUnit(h, i, &hku) == 0;) {
      bool any = false;
      for (uint32_t e = 0; e <= 88 && !any; ++e) {
        int32_t v = 0;
        any = getElement(h, i, hku, e, &v) == 0 && v != 0;
      }
      if (!any) return true;
    }
  }
  return false;
}

void EditTgt(FuzzedDataProvider& in, ZelcTgtFile* f) {
  const uint32_t index = in.ConsumeIntegralInRange<uint32_t>(0, 3);
  switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0: ZelcTgtFileSetText(f, in.ConsumeIntegralInRange<int32_t>(0, 2), PickText(in).c_str()); break;
    case 1: ZelcTgtStnSetText(f, index, in.PickValueInArray(kFields), PickText(in).c_str()); break;
    case 2: ZelcTgtStnSetNumber(f, index, in.PickValueInArray(kFields), PickNumber(in)); break;
    case 3: {
      const uint16_t d = static_cast<uint16_t>(PickNumber(in));
      const uint16_t s = static_cast<uint16_t>(PickNumber(in));
      const uint16_t g = static_cast<uint16_t>(PickNumber(in));
      const int32_t kind = in.ConsumeIntegralInRange<int32_t>(-1, 4);
      ZelcTgtFileAddStn(f, d, s, g, kind, in.ConsumeIntegralInRange<int32_t>(-1, 4), nullptr);
      break;
    }
    case 4: ZelcTgtFileRemoveStn(f, index); break;
    case 5: ZelcTgtStnAddUnit(f, index, in.ConsumeIntegralInRange<int32_t>(-1, 21)); break;
    case 6: ZelcTgtStnRemoveUnit(f, index, in.ConsumeIntegralInRange<int32_t>(-1, 21)); break;
    default:
      ZelcTgtStnSetElement(f, index, in.ConsumeIntegralInRange<int32_t>(-1, 21),
                           in.ConsumeIntegralInRange<uint32_t>(0, 90), in.ConsumeBool());
  }
}

void EditList(FuzzedDataProvider& in, ZelcStnList* l) {
  const uint32_t index = in.ConsumeIntegralInRange<uint32_t>(0, 1);
  switch (in.ConsumeIntegralInRange<int>(0, 5)) {
    case 0: ZelcStnListSetText(l, in.ConsumeIntegralInRange<int32_t>(0, 2), PickText(in).c_str()); break;
    case 1: ZelcListStnSetText(l, index, in.PickValueInArray(kFields), PickText(in).c_str()); break;
    case 2: ZelcListStnSetNumber(l, index, in.PickValueInArray(kFields), PickNumber(in)); break;
    case 3: ZelcListStnAddUnit(l, index, in.ConsumeIntegralInRange<int32_t>(-1, 21)); break;
    case 4: ZelcListStnRemoveUnit(l, index, in.ConsumeIntegralInRange<int32_t>(-1, 21)); break;
    default:
      ZelcListStnSetElement(l, index, in.ConsumeIntegralInRange<int32_t>(-1, 21),
                            in.ConsumeIntegralInRange<uint32_t>(0, 90), in.ConsumeBool());
  }
}

// Shows the saved file on standard error, for the report of a broken invariant.
void ShowSaved(const std::string& path) {
  FILE* f = fopen(path.c_str(), "rb");
  if (f == nullptr) return;
  char piece[4096];
  size_t got;
  while ((got = fread(piece, 1, sizeof piece, f)) > 0) fwrite(piece, 1, got, stderr);
  fclose(f);
}

// The snapshots of the edited and the reloaded handle, for the report of a difference.
void CheckSameSnapshot(const std::string& edited, const std::string& back, const std::string& path) {
  if (edited == back) return;
  ShowSaved(path);
  fprintf(stderr, "--- edited\n%s--- reloaded\n%s", edited.c_str(), back.c_str());
  zelfuzz::Fail("the saved file reads back otherwise", __FILE__, __LINE__);
}

#define CHECK_SAVED(cond, path) \
  do { \
    if (!(cond)) { \
      ShowSaved(path); \
      ZELFUZZ_CHECK(cond); \
    } \
  } while (0)

// The one loss of a save that an edit can reach as well as a load (docs/formats.md, "What a
// save does not keep"): HKU 0 is written on the STN line, which gives the unit back only for
// a status element (numbers from 32 on); without one the unit is not in use after the load.
// The edited handle is brought to that state before it is compared.
template <typename H, typename NextUnit, typename NextElement, typename RemoveUnit>
void DropCpuUnitWithoutStatusElement(H* h, uint32_t count, NextUnit nextUnit,
                                     NextElement nextElement, RemoveUnit removeUnit) {
  for (uint32_t i = 0; i < count; ++i) {
    int32_t first = -1;
    if (nextUnit(h, i, &first) != 0 || first != 0) continue;
    bool status = false;
    int32_t hku = -1;
    uint32_t element = 0xFFFFFFFFu;
    while (!status && nextElement(h, i, &hku, &element) == 0) status = hku == 0 && element >= 32;
    if (!status) ZELFUZZ_CHECK(removeUnit(h, i, 0) == 0);
  }
}

// The calls of one kind of handle that a save-and-load check makes.
template <typename H>
struct HandleCalls {
  int32_t (*save)(H*, const char*);
  int32_t (ZEL_STDCALL* count)(H*, uint32_t*);
  int32_t (ZEL_STDCALL* create)(H**);
  int32_t (ZEL_STDCALL* load)(H*, const char*);
  int32_t (ZEL_STDCALL* destroy)(H*);
  int32_t (ZEL_STDCALL* nextUnit)(H*, uint32_t, int32_t*);
  int32_t (ZEL_STDCALL* getElement)(H*, uint32_t, int32_t, uint32_t, int32_t*);
  int32_t (ZEL_STDCALL* nextElement)(H*, uint32_t, int32_t*, uint32_t*);
  int32_t (ZEL_STDCALL* removeUnit)(H*, uint32_t, int32_t);
};

const HandleCalls<ZelcTgtFile> kTgtCalls = {
    [](ZelcTgtFile* f, const char* p) { return ZelcTgtFileSave(f, p, nullptr); },
    ZelcTgtFileCount, ZelcTgtFileCreate, ZelcTgtFileLoad, ZelcTgtFileDestroy, ZelcTgtStnNextUnit,
    ZelcTgtStnGetElement, ZelcTgtStnNextElement, ZelcTgtStnRemoveUnit};
const HandleCalls<ZelcStnList> kListCalls = {
    ZelcStnListSave, ZelcStnListCount, ZelcStnListCreate, ZelcStnListLoad, ZelcStnListDestroy,
    ZelcListStnNextUnit, ZelcListStnGetElement, ZelcListStnNextElement, ZelcListStnRemoveUnit};

// Saves the edited handle; a save that succeeds must load and read back the same.
template <typename H>
void CheckSaveLoads(H* h, const HandleCalls<H>& calls, const std::string& path) {
  const int32_t saved = calls.save(h, path.c_str());
  uint32_t count = 0;
  calls.count(h, &count);
  if (saved == -2) {
    ZELFUZZ_CHECK(HoldsEmptyUnit(h, count, calls.nextUnit, calls.getElement));
    return;
  }
  ZELFUZZ_CHECK(saved == 0);
  H* back = nullptr;
  ZELFUZZ_CHECK(calls.create(&back) == 0);
  CHECK_SAVED(calls.load(back, path.c_str()) == 0, path);
  DropCpuUnitWithoutStatusElement(h, count, calls.nextUnit, calls.nextElement, calls.removeUnit);
  CheckSameSnapshot(zel_test::Snapshot(h), zel_test::Snapshot(back), path);
  calls.destroy(back);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Paths paths;
  FuzzedDataProvider in(data, size);
  const bool list = in.ConsumeBool();
  ZelcTgtFile* f = nullptr;
  ZelcStnList* l = nullptr;
  if (list) {
    ZELFUZZ_CHECK(ZelcStnListCreate(&l) == 0 && ZelcStnListLoad(l, paths.listBase.c_str()) == 0);
  } else {
    ZELFUZZ_CHECK(ZelcTgtFileCreate(&f) == 0 && ZelcTgtFileLoad(f, paths.tgtBase.c_str()) == 0);
  }
  for (int edits = 0; edits < 8 && in.remaining_bytes() > 0; ++edits) {
    if (list) {
      EditList(in, l);
      CheckSaveLoads(l, kListCalls, paths.saved);
    } else {
      EditTgt(in, f);
      CheckSaveLoads(f, kTgtCalls, paths.saved);
    }
  }
  if (list) ZelcStnListDestroy(l);
  if (f != nullptr) ZelcTgtFileDestroy(f);
  return 0;
}
