// The two line types of the system revision file: the station line (STNI) and the project
// line (PJTN). Fields are split at every comma, empty fields included, and are not trimmed.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "frame/result_codes.h"
#include "frame/tokenizer.h"
#include "zelcfg.h"

namespace {

constexpr int kStnFieldCount = 10;   // the keyword and nine values
constexpr size_t kTextFieldSize = 16;

// A decimal number as strtol reads it, saturated to 32 bits as on the 32-bit product, so
// that every platform reads the same value.
int32_t ReadSigned32(const char* text) {
  long long value = std::strtoll(text, nullptr, 10);
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

// A number as strtoul reads it on the 32-bit product: a value beyond 32 bits saturates, and
// a negative text is the 32-bit complement of its magnitude (saturating as well).
uint32_t ReadUnsigned32(const char* text, char** end) {
  unsigned long long value = std::strtoull(text, end, 10);
  if (value <= UINT32_MAX) return static_cast<uint32_t>(value);
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  if (*p != '-') return UINT32_MAX;
  unsigned long long magnitude = 0ULL - value;
  return magnitude > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(value);
}

// Four numbers, each followed by one separator character that is skipped; the low 8 bits of
// each number make a byte, and bytes after the end of the text stay 0.
void ParseIpAddressBytes(const char* text, uint8_t bytes[4]) {
  std::memset(bytes, 0, 4);
  const char* p = text;
  for (int i = 0; i < 4 && *p != '\0'; ++i) {
    char* end = nullptr;
    bytes[i] = static_cast<uint8_t>(ReadUnsigned32(p, &end) & 0xFF);
    p = end;
    if (*p != '\0') ++p;
  }
}

// Copies a text field that must hold fewer than 16 characters; false when it is longer.
bool CopyTextField(char* field, const char* text) {
  size_t length = std::strlen(text);
  if (length >= kTextFieldSize) return false;
  std::memcpy(field, text, length + 1);
  return true;
}

}  // namespace

int32_t ZelSysStnInfo::ParseStnInfLine(ZelSysStn* stn, char* line) {
  char* fields[kStnFieldCount];
  fields[0] = zel::SplitField(line, ",");
  for (int i = 1; i < kStnFieldCount; ++i) {
    fields[i] = zel::SplitField(nullptr, ",");
    if (fields[i] == nullptr) return zel::general::kInputFormatError;
  }
  stn->m_lStnSerial = ReadSigned32(fields[1]);
  stn->m_wDomainNo = static_cast<uint16_t>(ReadSigned32(fields[2]));
  stn->m_wStnNo = static_cast<uint16_t>(ReadSigned32(fields[3]));
  char* const texts[] = {stn->m_szStnName, stn->m_szStnType, stn->m_szEtherHostName,
                         stn->m_szEtherIpAddress, stn->m_szXnetHostName,
                         stn->m_szXnetIpAddress};
  for (int i = 0; i < 6; ++i) {
    if (!CopyTextField(texts[i], fields[4 + i])) return zel::general::kInputFormatError;
  }
  ParseIpAddressBytes(stn->m_szEtherIpAddress, stn->m_EtherIpAddress);
  ParseIpAddressBytes(stn->m_szXnetIpAddress, stn->m_XnetIpAddress);
  return 0;
}

int32_t ZelSysStnInfo::ParseProjectName(char* line) {
  std::memset(m_szProjectName, 0, sizeof m_szProjectName);
  zel::SplitField(line, ",");
  if (zel::SplitField(nullptr, ",") == nullptr) return zel::general::kInputFormatError;
  const char* quoted = zel::SplitField(nullptr, ",");
  if (quoted == nullptr) return zel::general::kInputFormatError;
  size_t length = std::strlen(quoted);
  if (length < 2 || length > sizeof m_szProjectName + 1) return zel::general::kInputFormatError;
  if (quoted[0] != '"' || quoted[length - 1] != '"') return zel::general::kInputFormatError;
  std::memcpy(m_szProjectName, quoted + 1, length - 2);
  return 0;
}
