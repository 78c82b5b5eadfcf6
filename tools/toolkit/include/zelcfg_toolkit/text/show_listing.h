// The text form of `zelcfg show` for target station files and station lists: every stored
// field on a line of its own ("name: value"), in the order of the file's records, and
// nothing that depends on the run (no file name, no time but the file's own), so that two
// versions of a file compare line by line (git's textconv).
#ifndef ZELCFG_TOOL_SHOW_LISTING_H_
#define ZELCFG_TOOL_SHOW_LISTING_H_

#include <cstdio>

#include "zelcfg.h"

namespace zelcfg_tool {

// The header (version, creation time, project, log path, remote text, station count), then
// per station in file order: bus address, names, type, group, sub-groups, kind, redundancy,
// serial number, host names and IP texts, the units in use and the elements of each unit.
void PrintTargetListing(const ZelTgtStnInfo& info, FILE* out);

// The header (version, the INFO count and text, both times, comment, project), then per
// station in the list's order: the target station fields as above and the monitoring
// attributes (enabled, monitoring station, computer name, log path, remote text).
void PrintStationListListing(const ZelStnInfo& info, FILE* out);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_SHOW_LISTING_H_
