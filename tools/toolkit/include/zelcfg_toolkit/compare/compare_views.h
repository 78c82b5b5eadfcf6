// The comparison views of `zelcfg compare`, each made from a ConfigCompare. The words are
// in the library's language (ViewWords); file texts are passed on as they are.
#ifndef ZELCFG_TOOL_COMPARE_VIEWS_H_
#define ZELCFG_TOOL_COMPARE_VIEWS_H_

#include <string>

#include "zelcfg_toolkit/compare/config_diff.h"

namespace zelcfg_tool {

// One line per difference: a file header item, a station on one side only, a station
// header item, a unit whose elements differ ("... only local A B; only remote C"). The
// single line "identical" (in the user's language) when there is none. UTF-8: the texts of
// the files are decoded (ShownUtf8 puts it in the output's character set).
std::string BriefView(const ConfigCompare& c);

// The JSON document described in docs/compare-json.md (its "version" says which form).
std::string JsonView(const ConfigCompare& c, const std::string& localPath,
                     const std::string& remotePath);

// A self-contained HTML page: a summary, the stations that differ side by side (elements
// only on one side coloured), then the identical ones folded.
std::string HtmlView(const ConfigCompare& c, const std::string& localPath,
                     const std::string& remotePath);

// "1/5" for a bus address, "255/255" for the station outside the domains.
std::string BusAddressText(const StationCompare& s);
// The station's name on the sides that have it; "LOCAL / REMOTE" when the two differ. The
// library's bytes (Shift-JIS).
std::string StationName(const StationCompare& s);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_COMPARE_VIEWS_H_
