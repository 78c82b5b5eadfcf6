// Uses a plain-named function, a C++ function and an exported class, so that each kind of
// export is found at link time and at load time.
#include <cstdio>
#include <cstring>

#include "zelcfg.h"

int main() {
  const char* name = ZelElementName(88);
  char copy[8];
  StrSafeCopy(copy, name ? name : "", sizeof copy);
  ZelTgtStnInfo config;
  std::printf("%s %s\n", copy, ZelQueryHkuName(1, 0));
  return std::strcmp(copy, "INPUT") == 0 ? 0 : 1;
}
