// Texts that setters may store: readable and of one line.
#include "frame/storable_text.h"

#include <cstring>

#include "platform/platform.h"

namespace zel {

bool IsStorableText(const char* text) {
  return platform::IsReadableString(text) && std::strpbrk(text, "\r\n") == nullptr;
}

}  // namespace zel
