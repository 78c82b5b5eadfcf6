// ZelStn: one station of the monitoring station list, its flags and its lines of the file.
#include <cstdlib>
#include <cstring>

#include "frame/keywords.h"
#include "frame/pointer_text.h"
#include "frame/storable_text.h"
#include "platform/platform.h"
#include "stnlist/atomic_counter.h"
#include "stnlist/heap_text.h"
#include "zelcfg.h"

// Keeps one station's data, packs its small states into one flag word and writes it out as lines
// of the list file. Constructors draw a fresh id from this counter, which all stations share;
// copying goes through Import, which leaves the target's id alone. The log path is the one heap
// text handled here: each station owns its own copy, replaced through the heap text helpers and
// freed in the destructor. Write starts the STN line and then calls the other writers in a fixed
// order, stopping at the first nonzero result.
uint32_t ZelStn::sm_dwStnId = 0;

namespace {

// The ENABLE / DISABLE keyword for a Disable bit.
const char* SwitchName(int disable) {
  // Any nonzero value picks entry 1 of the index table and zero picks entry 0, so the table is
  // never read past those two.
  return zel::TokenContextAt(zel::kSwitchNameIndex[disable != 0 ? 1 : 0])->m_pszName;
}

}  // namespace

// The id is the value the atomic step returns. Reading the counter again afterwards could give the
// number of a station another thread has just made.
uint32_t ZelStn::PublishUniqueId() { return zel::AtomicIncrement(&sm_dwStnId); }

// The id is taken first, before any field is written: the locked add would otherwise wait
// for the writes of a block that is not in the cache yet (a load makes thousands of stations).
ZelStn::ZelStn() : m_dwId(PublishUniqueId()) {
  const uint32_t id = m_dwId;
  Init0();
  m_dwId = id;
}

// Delegating first gives the copy its own id and a null log path; Import frees the old path, so it
// must not find an unset pointer there.
ZelStn::ZelStn(const ZelStn& src) : ZelStn() { Import(&src); }

ZelStn::~ZelStn() {
  std::free(m_pLogPath);
  Init0();
}

ZelStn& ZelStn::operator=(const ZelStn& src) {
  Import(&src);
  return *this;
}

// Sets the log path to null without freeing it, so a caller that holds one must free it first, as
// the destructor does. m_TgtStn is not touched here.
void ZelStn::Init0() {
  m_dwId = 0;
  m_dwMonitorId = 0;
  std::memset(m_Remote, 0, sizeof m_Remote);
  std::memset(m_szComputerName, 0, sizeof m_szComputerName);
  m_pLogPath = nullptr;
  m_wMonitorDomainNo = 0;
  m_wMonitorStnNo = 0;
  m_dwFlags = 0;
}

void ZelStn::Import(const ZelStn* src) {
  if (src == this || !zel::platform::IsReadableObject(src)) return;
  // The log path is the only step that can fail; it goes first so that a failure leaves
  // this station exactly as it was.
  if (zel::ReplaceWithCopy(&m_pLogPath, src->m_pLogPath) != 0) return;
  // m_dwId is left out on purpose of the copy: it stays the number this station drew when it was
  // made.
  m_dwMonitorId = src->m_dwMonitorId;
  std::memcpy(m_Remote, src->m_Remote, sizeof m_Remote);
  std::memcpy(m_szComputerName, src->m_szComputerName, sizeof m_szComputerName);
  m_wMonitorDomainNo = src->m_wMonitorDomainNo;
  m_wMonitorStnNo = src->m_wMonitorStnNo;
  m_dwFlags = src->m_dwFlags;
  m_TgtStn = src->m_TgtStn;
}

void ZelStn::Export(ZelStn* dst) const {
  if (zel::platform::IsWritableObject(dst)) dst->Import(this);
}

void ZelStn::ImportTgtStn(const ZelTgtStn* src) {
  // A source that is this station's own member needs no copy, and an unreadable one leaves the
  // member unchanged.
  if (src != &m_TgtStn && zel::platform::IsReadableObject(src)) m_TgtStn = *src;
}

void ZelStn::ExportTgtStn(ZelTgtStn* dst) const {
  if (dst != &m_TgtStn && zel::platform::IsWritableObject(dst)) *dst = m_TgtStn;
}

// Moves the value to its place and cuts it to the mask, leaving the other flags alone. With shift
// 4 and mask 0x30, value 2 sets 0x20, while value 5 gives 0x50 and is stored as 0x10, which reads
// back as 1. Shifts outside 0 to 31 are undefined in C++ for a 32-bit word, so they change
// nothing.
void ZelStn::SetFlag(int shift, uint32_t mask, int value) {
  if (shift < 0 || shift > 31) return;
  const uint32_t shifted = static_cast<uint32_t>(value) << shift;
  m_dwFlags = (mask & shifted) | (m_dwFlags & ~mask);
}

int ZelStn::QueryFlag(int shift, uint32_t mask) const {
  if (shift < 0 || shift > 31) return 0;
  return static_cast<int>((m_dwFlags & mask) >> shift);
}

void ZelStn::SetDisable(int value) { SetFlag(kDisableShift, kDisableMask, value); }
int ZelStn::QueryDisable() const { return QueryFlag(kDisableShift, kDisableMask); }
void ZelStn::SetBaby(int value) { SetFlag(kBabyShift, kBabyMask, value); }
int ZelStn::QueryBaby() const { return QueryFlag(kBabyShift, kBabyMask); }
void ZelStn::SetGhost(int value) { SetFlag(kGhostShift, kGhostMask, value); }
int ZelStn::QueryGhost() const { return QueryFlag(kGhostShift, kGhostMask); }
void ZelStn::SetEquality(int value) { SetFlag(kEqualityShift, kEqualityMask, value); }
int ZelStn::QueryEquality() const { return QueryFlag(kEqualityShift, kEqualityMask); }
void ZelStn::SetAgentStatus(int value) { SetFlag(kAgentStatusShift, kAgentStatusMask, value); }
int ZelStn::QueryAgentStatus() const { return QueryFlag(kAgentStatusShift, kAgentStatusMask); }
void ZelStn::SetTransmitted(int value) { SetFlag(kTransmittedShift, kTransmittedMask, value); }
int ZelStn::QueryTransmitted() const { return QueryFlag(kTransmittedShift, kTransmittedMask); }
void ZelStn::SetDirty(int value) { SetFlag(kDirtyShift, kDirtyMask, value); }
int ZelStn::QueryDirty() const { return QueryFlag(kDirtyShift, kDirtyMask); }

// Stores the monitor's numbers and id but no pointer, so the monitor may be destroyed later; a
// later change of its address is not followed. Null clears all three fields, while an unreadable
// pointer leaves them as they are.
void ZelStn::SetMonitor(const ZelStn* monitor) {
  if (monitor == nullptr) {
    m_wMonitorDomainNo = 0;
    m_wMonitorStnNo = 0;
    m_dwMonitorId = 0;
    return;
  }
  if (!zel::platform::IsReadableObject(monitor)) return;
  m_wMonitorDomainNo = monitor->m_TgtStn.m_wDomainNo;
  m_wMonitorStnNo = monitor->m_TgtStn.m_wStnNo;
  m_dwMonitorId = monitor->m_dwId;
}

// "LOG,255,255," at the most and the path fill the line.
int32_t ZelStn::SetLogPath(const char* path) {
  return zel::ReplaceStorableText(&m_pLogPath, path, zel::kMostLineCharacters - 12);
}

const char* ZelStn::QueryLogPath() const { return m_pLogPath; }

namespace {

// One selectable comparison of IsConsistent: the mask bit and the text it compares.
struct TextComparison {
  uint32_t bit;
  const char* (*text)(const ZelStn& stn);
};

// The lambdas capture nothing, so they convert to the plain function pointers of the table. A
// further text comparison needs only a new row with its mask bit.
const TextComparison kTextComparisons[] = {
    {ZelStn::kConsistStnName, [](const ZelStn& s) -> const char* { return s.m_TgtStn.m_szStnName; }},
    {ZelStn::kConsistStnType, [](const ZelStn& s) -> const char* { return s.m_TgtStn.m_szStnType; }},
    {ZelStn::kConsistComputerName, [](const ZelStn& s) -> const char* { return s.m_szComputerName; }},
    {ZelStn::kConsistEtherHostName,
     [](const ZelStn& s) -> const char* { return s.m_TgtStn.m_szEtherHostName; }},
    {ZelStn::kConsistEtherIpAddress,
     [](const ZelStn& s) -> const char* { return s.m_TgtStn.m_szEtherIpAddress; }},
    {ZelStn::kConsistXnetHostName,
     [](const ZelStn& s) -> const char* { return s.m_TgtStn.m_szXnetHostName; }},
    {ZelStn::kConsistXnetIpAddress,
     [](const ZelStn& s) -> const char* { return s.m_TgtStn.m_szXnetIpAddress; }},
};

}  // namespace

// Compares only what the mask selects, so a mask of 0 gives 1. One difference is enough for 0, and
// the type id is tested apart from the table because it is a number.
int ZelStn::IsConsistent(const ZelStn& other, uint32_t mask) const {
  int same = 1;
  for (const TextComparison& c : kTextComparisons) {
    if ((mask & c.bit) != 0 && std::strcmp(c.text(*this), c.text(other)) != 0) same = 0;
  }
  if ((mask & kConsistStnTypeId) != 0 && m_TgtStn.m_wStnTypeId != other.m_TgtStn.m_wStnTypeId)
    same = 0;
  return same;
}

int32_t ZelStn::Write(FILE* out) const {
  // This text ends with a comma and no line break, because RawWriteTgtStn goes on with the same
  // line; nothing may be written between the two calls.
  std::fprintf(out, "STN,%s,%s,%s,%s,%d,%d,", m_TgtStn.m_szStnName, m_szComputerName,
               m_TgtStn.m_szEtherHostName, SwitchName(QueryDisable()), m_wMonitorDomainNo,
               m_wMonitorStnNo);
  int32_t result = m_TgtStn.RawWriteTgtStn(out);
  if (result == 0) result = m_TgtStn.WriteTgtStnSri(out);
  if (result == 0) result = WriteLog(out);
  if (result == 0) result = WriteRemote(out);
  return result;
}

int32_t ZelStn::WriteLog(FILE* out) const {
  // A station without a path gets no LOG line. With domain 1, station 5 and path "a.log" the line
  // is "LOG,1,5,a.log".
  if (zel::IsEmptyText(m_pLogPath)) return 0;
  std::fprintf(out, "LOG,%d,%d,", m_TgtStn.m_wDomainNo, m_TgtStn.m_wStnNo);
  std::fputs(m_pLogPath, out);
  std::fputs("\n", out);
  return 0;
}

int32_t ZelStn::WriteRemote(FILE* out) const {
  if (m_Remote[0] == '\0') return 0;
  std::fprintf(out, "REMOTE,%d,%d,", m_TgtStn.m_wDomainNo, m_TgtStn.m_wStnNo);
  // The field may have been filled to its last byte by a caller; write at most its width.
  std::fprintf(out, "%.*s\n", static_cast<int>(sizeof m_Remote), m_Remote);
  return 0;
}

void ZelStn::DbgDump(FILE* out) const {
  if (out == nullptr) return;
  if (!zel::platform::IsReadable(this, sizeof *this)) {
    std::fprintf(out, "Bad ZelStn ptr : %s\n", zel::PointerText(this).text);
    return;
  }
  std::fprintf(out, "m_dwId             : %u\n", m_dwId);
  std::fprintf(out, "m_dwMonitorId      : %u\n", m_dwMonitorId);
  std::fprintf(out, "m_Remote           : \"%.*s\"\n", static_cast<int>(sizeof m_Remote),
               m_Remote);
  std::fprintf(out, "m_szComputerName\t: \"%.*s\"\n",
               static_cast<int>(sizeof m_szComputerName), m_szComputerName);
  std::fprintf(out, "m_pLogPath         : %s\n", zel::PointerText(m_pLogPath).text);
  // The address is printed before this probe, so a path pointer that fails it still shows in the
  // dump.
  if (m_pLogPath != nullptr && zel::platform::IsReadableString(m_pLogPath))
    std::fprintf(out, "\"%s\"\n", m_pLogPath);
  std::fprintf(out, "m_wMonitorDomainNo : %d\n", m_wMonitorDomainNo);
  std::fprintf(out, "m_wMonitorStnNo    : %d\n", m_wMonitorStnNo);
  std::fprintf(out, "m_dwFlags          : 0x%08X\n", m_dwFlags);
}
