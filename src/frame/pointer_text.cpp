/*
 * Turns a pointer into fixed-width hex text, returned by value so calls share no buffer.
 */
#include "frame/pointer_text.h"

#include <cstdint>

namespace zel {

PointerDigits PointerText(const void* p) {
  static const char kDigits[] = "0123456789ABCDEF";
  PointerDigits out;
  const int digits = static_cast<int>(sizeof out.text) - 1;
  uintptr_t value = reinterpret_cast<uintptr_t>(p);
  // Fills from the right, lowest four bits first, so 0x2F in 32 bits gives 0000002F.
  for (int i = digits - 1; i >= 0; --i) {
    out.text[i] = kDigits[value & 0xF];
    value >>= 4;
  }
  out.text[digits] = '\0';
  return out;
}

}  // namespace zel
