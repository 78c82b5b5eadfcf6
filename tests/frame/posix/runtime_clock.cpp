// The C library's local time follows TZ and the system's zone file, as the library's does.
#include "frame/frame_test_util.h"

namespace frame_test {

std::tm RuntimeLocalTime(std::time_t t) {
  std::tm local = {};
  localtime_r(&t, &local);
  return local;
}

}  // namespace frame_test
