// ZelStnInfo as a container: life cycle, header, copying and the ownership of shared
// stations.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

#include "frame/result_codes.h"
#include "platform/platform.h"
#include "frame/pointer_text.h"
#include "stnlist/heap_text.h"
#include "stnlist/slot_bounds.h"
#include "zelcfg.h"
#include "frame/storable_text.h"

namespace {

// Whether every station among the first m_lNumStn entries of `src` is also held by `owner`:
// importing such stations gives `owner` nothing it does not own already.
bool AllHeldBy(const ZelStnSlot& src, const ZelStnSlot& owner) {
  const int32_t wanted = zel::HeldCount(src);
  if (wanted == 0) return true;
  if (owner.m_ppStn == nullptr) return false;
  const int32_t size = owner.m_dwStnSize;
  ZelStn** sorted = new (std::nothrow) ZelStn*[size];
  if (sorted != nullptr) {
    std::copy(owner.m_ppStn, owner.m_ppStn + size, sorted);
    std::sort(sorted, sorted + size, std::less<ZelStn*>());
  }
  bool all = true;
  for (int32_t i = 0; i < wanted && all; ++i) {
    ZelStn* stn = src.m_ppStn[i];
    if (stn == nullptr) continue;
    all = sorted != nullptr
              ? std::binary_search(sorted, sorted + size, stn, std::less<ZelStn*>())
              : std::find(owner.m_ppStn, owner.m_ppStn + size, stn) != owner.m_ppStn + size;
  }
  delete[] sorted;
  return all;
}

// Whether a slot array import changed this array: it always allocates the new array before
// freeing the old one, so an unchanged pointer means memory ran out and nothing happened.
bool SlotImportTookPlace(const ZelStnSlot& slot, const ZelStnSlot& src, ZelStn** oldArray) {
  return src.m_ppStn == nullptr || slot.m_ppStn != oldArray;
}

}  // namespace

ZelStnInfo::ZelStnInfo() {
  Init0();
  Init();
}

ZelStnInfo::ZelStnInfo(const ZelStnInfo& src) {
  Init0();
  Import(&src);
}

ZelStnInfo::~ZelStnInfo() {
  std::free(m_pCmnt);
  Init0();
}

ZelStnInfo& ZelStnInfo::operator=(const ZelStnInfo& src) {
  Import(&src);
  return *this;
}

void ZelStnInfo::Init0() {
  m_lVersion = 0;
  std::memset(m_szProjectName, 0, sizeof m_szProjectName);
  std::memset(m_szInfoText, 0, sizeof m_szInfoText);
  std::memset(&m_CreateTime, 0, sizeof m_CreateTime);
  std::memset(&m_ModifyTime, 0, sizeof m_ModifyTime);
  m_pCmnt = nullptr;
  m_lNumExStn = 0;
}

void ZelStnInfo::Init() {
  m_lVersion = 5;
  m_lNumExStn = 0;
  std::memset(m_szProjectName, 0, sizeof m_szProjectName);
  std::memset(m_szInfoText, 0, sizeof m_szInfoText);
  m_pCmnt = nullptr;
  zel::platform::LocalTime(&m_CreateTime);
  m_ModifyTime = m_CreateTime;
  m_StnSlot.SetAutoDelete(1);
}

void ZelStnInfo::DeleteContents() {
  std::free(m_pCmnt);
  Init0();
  // Stations shared with another list belong to that list: destroying them here would leave
  // it with dangling pointers and a second delete at its destruction.
  if (m_StnSlot.m_bAutoDelete != 0) {
    m_StnSlot.DeleteAll();
  } else {
    m_StnSlot.RemoveAll();
  }
  // What the list holds from now on it has read or made itself.
  m_StnSlot.SetAutoDelete(1);
}

int32_t ZelStnInfo::RawImport(const ZelStnInfo* src) {
  if (src == this || !zel::platform::IsReadableObject(src)) return zel::general::kInvalidArgument;
  if (zel::ReplaceWithCopy(&m_pCmnt, src->m_pCmnt) != 0) return zel::general::kNoMemory;
  m_lVersion = src->m_lVersion;
  m_lNumExStn = src->m_lNumExStn;
  std::memcpy(m_szInfoText, src->m_szInfoText, sizeof m_szInfoText);
  std::memcpy(m_szProjectName, src->m_szProjectName, sizeof m_szProjectName);
  m_CreateTime = src->m_CreateTime;
  m_ModifyTime = src->m_ModifyTime;
  return 0;
}

void ZelStnInfo::Import(const ZelStnInfo* src) {
  if (RawImport(src) != 0) return;
  // Sharing: at most one of two lists that hold the same stations may own them. The source
  // keeps them; this list owns them only when they were all its own already (a list taking
  // back its stations from a copy of itself).
  const bool keepOwning = m_StnSlot.m_bAutoDelete != 0 && AllHeldBy(src->m_StnSlot, m_StnSlot);
  ZelStn** oldArray = m_StnSlot.m_ppStn;
  m_StnSlot.Import(&src->m_StnSlot);
  if (SlotImportTookPlace(m_StnSlot, src->m_StnSlot, oldArray) && !keepOwning)
    m_StnSlot.SetAutoDelete(0);
}

void ZelStnInfo::DeepImport(const ZelStnInfo* src) {
  if (RawImport(src) != 0) return;
  ZelStn** oldArray = m_StnSlot.m_ppStn;
  m_StnSlot.DeepImport(&src->m_StnSlot);
  // The copies were made for this list alone, so it owns them (a list that shared stations
  // before would otherwise leak them).
  if (SlotImportTookPlace(m_StnSlot, src->m_StnSlot, oldArray)) m_StnSlot.SetAutoDelete(1);
}

void ZelStnInfo::Export(ZelStnInfo* dst) const {
  if (zel::platform::IsWritableObject(dst)) dst->Import(this);
}

ZelStn* ZelStnInfo::FindStn(uint16_t domainNo, uint16_t stnNo) {
  ZelStn** entry = m_StnSlot.FindStn(domainNo, stnNo);
  return entry != nullptr ? *entry : nullptr;
}

void ZelStnInfo::OverWriteVersion() { m_lVersion = 5; }

void ZelStnInfo::SetModifyDateTime() { zel::platform::LocalTime(&m_ModifyTime); }

// "CMNT," and the comment fill the line.
int32_t ZelStnInfo::SetCmnt(const char* cmnt) {
  return zel::ReplaceStorableText(&m_pCmnt, cmnt, zel::kMostLineCharacters - 5);
}

const char* ZelStnInfo::QueryCmnt() const { return m_pCmnt; }

int32_t ZelStnInfo::SetProjectName(const char* name) {
  return zel::StoreFieldText(m_szProjectName, name, zel::TextPlace::kLineRest);
}

const char* ZelStnInfo::QueryProjectName() const { return m_szProjectName; }

namespace {

void WriteTime(FILE* out, const SYSTEMTIME& t, const char* end) {
  std::fprintf(out, "%d,%d,%d,%d,%d,%d,%d,%d%s", t.wYear, t.wMonth, t.wDayOfWeek, t.wDay,
               t.wHour, t.wMinute, t.wSecond, t.wMilliseconds, end);
}

}  // namespace

int32_t ZelStnInfo::WriteInfo(FILE* out) const {
  std::fprintf(out, "INFO,%d,%d,%s,", static_cast<int>(m_lVersion), static_cast<int>(m_lNumExStn),
               m_szInfoText);
  WriteTime(out, m_CreateTime, ",");
  WriteTime(out, m_ModifyTime, "\n");
  if (!zel::IsEmptyText(m_pCmnt)) std::fprintf(out, "CMNT,%s\n", m_pCmnt);
  std::fprintf(out, "PROJECT,%s\n", m_szProjectName);
  return 0;
}

void ZelStnInfo::DbgDump(FILE* out) const {
  if (out == nullptr) return;
  if (!zel::platform::IsReadable(this, sizeof *this)) {
    std::fprintf(out, "Bad ZelStnInfo ptr : %s\n", zel::PointerText(this).text);
    return;
  }
  std::fprintf(out, "m_lVersion  : %d\n", static_cast<int>(m_lVersion));
  std::fprintf(out, "m_lNumExStn : %d\n", static_cast<int>(m_lNumExStn));
  std::fputs("Create      : ", out);
  ZelDbgDumpSystemTime(&m_CreateTime, out);
  std::fputs("\n", out);
  std::fputs("Modify      : ", out);
  ZelDbgDumpSystemTime(&m_ModifyTime, out);
  std::fputs("\n", out);
}
