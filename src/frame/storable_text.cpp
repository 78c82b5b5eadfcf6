// Texts that setters may store: readable and of one line.
#include "frame/storable_text.h"

#include <cstring>

#include "platform/platform.h"

namespace zel {

bool IsStorableText(const char* text) {
  return platform::IsReadableString(text) && std::strchr(text, '\n') == nullptr;
}

}  // namespace zel
