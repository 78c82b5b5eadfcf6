// A snapshot of everything a handle gives back through the C interface, for comparing an
// edited configuration with its saved and reloaded file: shared by the C interface tests and
// the fuzz target of the editing calls.
#ifndef ZELCFG_TESTS_CAPI_CAPI_SNAPSHOT_H_
#define ZELCFG_TESTS_CAPI_CAPI_SNAPSHOT_H_

#include <string>

#include "zelcfg_c.h"

namespace zel_test {

// Every header text, station field, unit and element of a target station file / a station
// list, one value a line, as the C interface reads them. The version and the times, which a
// save sets, are left out.
std::string Snapshot(ZelcTgtFile* file);
std::string Snapshot(ZelcStnList* list);

}  // namespace zel_test

#endif  // ZELCFG_TESTS_CAPI_CAPI_SNAPSHOT_H_
