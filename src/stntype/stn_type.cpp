// ZelStnType: one station type of the station type definition file.
#include <cstring>

#include "zelcfg.h"
#include "platform/platform.h"

// Keeps one station type record as a flat block of bytes: zeroed on construction and destruction,
// copied whole, printed field by field. Assignment and Export both go through Import, so its
// checks cover each of these copy paths.
ZelStnType::ZelStnType() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

ZelStnType::~ZelStnType() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

ZelStnType& ZelStnType::operator=(const ZelStnType& other) {
  Import(&other);
  return *this;
}

void ZelStnType::Import(const ZelStnType* source) {
  // A self-copy returns early because memcpy must not get overlapping ranges. A source that fails
  // the check leaves this record as it was.
  if (source == this || !zel::platform::IsReadableObject(source)) return;
  // Copies raw bytes, so the fields must stay plain data; an owning pointer would end up shared by
  // both records.
  std::memcpy(static_cast<void*>(this), source, sizeof *this);
}

void ZelStnType::Export(ZelStnType* target) const {
  if (zel::platform::IsWritableObject(target)) target->Import(this);
}

void ZelStnType::DbgDump(FILE* out) const {
  if (out == nullptr) return;
  // Bounded by the fields, so a record filled by a caller without terminator stays safe.
  std::fprintf(out, "m_szStnType  : \"%.*s\"\n", static_cast<int>(sizeof m_szStnType),
               m_szStnType);
  std::fprintf(out, "m_szDummy1   : \"%.*s\"\n", static_cast<int>(sizeof m_szDummy1),
               m_szDummy1);
  std::fprintf(out, "m_wStnTypeId : %d\n", static_cast<int>(m_wStnTypeId));
  std::fprintf(out, "m_wGroup     : %d\n", static_cast<int>(m_wGroup));
  std::fprintf(out, "m_wSubGroup  : %d\n", static_cast<int>(m_wSubGroup));
  std::fprintf(out, "m_dwFlags    : 0x%08X\n", static_cast<unsigned>(m_dwFlags));
  std::fprintf(out, "\n");
}
