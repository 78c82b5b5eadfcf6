// Windows keeps the time zone in the system; a TZ variable only overrides it inside the C
// runtime, and under Wine it is the host's, in a form the runtime misreads as UTC. Without
// TZ the runtime takes the system's zone, the one GetLocalTime uses.
#include <stdlib.h>
#include <time.h>

#include "frame/frame_test_util.h"

namespace frame_test {

std::tm RuntimeLocalTime(std::time_t t) {
  _putenv("TZ=");
  _tzset();
  return *std::localtime(&t);
}

}  // namespace frame_test
