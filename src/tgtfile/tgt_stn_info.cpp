// ZelTgtStnInfo as a container: life cycle, copying, enumeration and the header accessors.
#include <cstdlib>
#include <cstring>
#include <new>

#include "frame/result_codes.h"
#include "platform/platform.h"
#include "tgtfile/tgt_stn_info_internal.h"
#include "zelcfg.h"
#include "frame/storable_text.h"

namespace zel {

// Manages a header and an array of station records that the object owns. Copy construction,
// assignment and Export all go through Import, which fills a new array before it releases the old
// one, so a failed allocation changes nothing. Init0 only overwrites the members, so a held array
// has to be released before it runs, as the discard step does. Enum hands out pointers into the
// array itself, which hold only until the next Import that replaces it or the destructor.
void DiscardTgtStnInfo(ZelTgtStnInfo* info) {
  DeleteTgtStnArray(info->m_pTgtStns);
  info->Init0();
}

}  // namespace zel

ZelTgtStnInfo::ZelTgtStnInfo() { Init0(); }

ZelTgtStnInfo::ZelTgtStnInfo(const ZelTgtStnInfo& src) {
  // Import releases the array m_pTgtStns points to, so the pointer must be null first; if Import
  // returns early, the new object is simply empty.
  Init0();
  Import(&src);
}

ZelTgtStnInfo::~ZelTgtStnInfo() { zel::DiscardTgtStnInfo(this); }

void ZelTgtStnInfo::Init0() {
  m_lVersion = 0;
  std::memset(&m_CreateTime, 0, sizeof m_CreateTime);
  std::memset(m_szProjectName, 0, sizeof m_szProjectName);
  std::memset(m_szPath, 0, sizeof m_szPath);
  std::memset(m_szRemote, 0, sizeof m_szRemote);
  m_lNumStn = 0;
  m_pTgtStns = nullptr;
}

void ZelTgtStnInfo::DbgDump(FILE* out) const {
  if (out == nullptr) return;
  std::fprintf(out, "m_lVersion   : %d\n", static_cast<int>(m_lVersion));
  std::fputs("Creation : ", out);
  ZelDbgDumpSystemTime(&m_CreateTime, out);
  std::fputs("\n", out);
  std::fprintf(out, "m_szPath : \"%s\"\n", m_szPath);
  std::fprintf(out, "m_lNumStn    : %4d\n", static_cast<int>(m_lNumStn));
}

void ZelTgtStnInfo::Import(const ZelTgtStnInfo* src) {
  if (src == this || !zel::platform::IsReadableObject(src)) return;
  const int32_t n = src->m_lNumStn;
  ZelTgtStn* stations = nullptr;
  if (n > 0) {
    stations = zel::NewTgtStnArray(n);
    if (stations == nullptr) return;  // out of memory: this object stays as it was
    for (int32_t i = 0; i < n; ++i) stations[i] = src->m_pTgtStns[i];
  }
  zel::DeleteTgtStnArray(m_pTgtStns);
  m_pTgtStns = stations;
  // The project name and the remote text belong to the destination and are not copied.
  m_lVersion = src->m_lVersion;
  m_CreateTime = src->m_CreateTime;
  std::memcpy(m_szPath, src->m_szPath, sizeof m_szPath);
  // A negative source count becomes 0, in step with the null array stored above.
  m_lNumStn = n > 0 ? n : 0;
}

void ZelTgtStnInfo::Export(ZelTgtStnInfo* dst) const {
  if (zel::platform::IsWritableObject(dst)) dst->Import(this);
}

ZelTgtStnInfo& ZelTgtStnInfo::operator=(const ZelTgtStnInfo& src) {
  Import(&src);
  return *this;
}

int32_t ZelTgtStnInfo::Enum(uint32_t index, ZelTgtStn** out) {
  if (!zel::platform::IsWritable(out, sizeof *out)) return zel::general::kInvalidArgument;
  *out = nullptr;
  // An object without stations gives this code for every index, not the out-of-range one.
  if (m_pTgtStns == nullptr) return zel::general::kUnexpectedMember;
  // An index above the int32_t range turns negative, as 0xFFFFFFFF becomes -1, and the test below
  // refuses it.
  const int32_t i = static_cast<int32_t>(index);
  if (i < 0 || i >= m_lNumStn) return zel::general::kIndexOutOfRange;
  *out = &m_pTgtStns[i];
  return 0;
}

// An empty name writes no PROJECT line, and a file without one does not load.
int32_t ZelTgtStnInfo::SetProjectName(const char* name) {
  if (zel::platform::IsReadableString(name) && name[0] == '\0')
    return zel::general::kInvalidArgument;
  return zel::StoreFieldText(m_szProjectName, name, zel::TextPlace::kLineRest);
}

const char* ZelTgtStnInfo::QueryProjectName() const { return m_szProjectName; }
