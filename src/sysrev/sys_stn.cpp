// ZelSysStn: one station of a system revision file.
#include <cstring>

#include "zelcfg.h"

ZelSysStn::ZelSysStn() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

ZelSysStn::~ZelSysStn() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

ZelSysStn& ZelSysStn::operator=(const ZelSysStn& other) {
  if (&other != this) std::memcpy(static_cast<void*>(this), &other, sizeof *this);
  return *this;
}

namespace {

// Text fields are printed up to their terminator or the end of the field, whichever comes
// first, so a record filled by a caller cannot make the dump read past it.
void DumpText(FILE* out, const char* label, const char* field, size_t size) {
  std::fprintf(out, "%s : %.*s\n", label, static_cast<int>(size), field);
}

void DumpAddress(FILE* out, const char* label, const uint8_t* bytes) {
  std::fprintf(out, "%s : %d.%d.%d.%d\n", label, bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

void ZelSysStn::DbgDump(FILE* out) const {
  std::fprintf(out, "m_lStnSerial : %d\n", static_cast<int>(m_lStnSerial));
  std::fprintf(out, "m_wDomainNo        : %d\n", static_cast<int>(m_wDomainNo));
  std::fprintf(out, "m_wStnNo           : %d\n", static_cast<int>(m_wStnNo));
  DumpText(out, "m_szStnName       ", m_szStnName, sizeof m_szStnName);
  DumpText(out, "m_szStnType       ", m_szStnType, sizeof m_szStnType);
  DumpText(out, "m_szEtherHostName ", m_szEtherHostName, sizeof m_szEtherHostName);
  DumpText(out, "m_szEtherIpAddress", m_szEtherIpAddress, sizeof m_szEtherIpAddress);
  DumpAddress(out, "m_EtherIpAddress  ", m_EtherIpAddress);
  DumpText(out, "m_szXnetHostName  ", m_szXnetHostName, sizeof m_szXnetHostName);
  DumpText(out, "m_szXnetIpAddress ", m_szXnetIpAddress, sizeof m_szXnetIpAddress);
  DumpAddress(out, "m_XnetIpAddress   ", m_XnetIpAddress);
  DumpText(out, "m_szComputerName  ", m_szComputerName, sizeof m_szComputerName);
}
