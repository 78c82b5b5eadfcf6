// How a refusal to format names what formatting would lose.
#ifndef ZELCFG_TOOL_LOSSES_TEXT_H_
#define ZELCFG_TOOL_LOSSES_TEXT_H_

#include <string>
#include <vector>

#include "zelcfg_toolkit/format/fmt_core.h"

namespace zelcfg_tool {

// One line per loss, "PATH(LINE): MESSAGE: FIELD" (message and field as the library and the
// file have them), then the line that says nothing was written.
std::string LossesText(const std::string& path, const std::vector<FormatLoss>& losses);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LOSSES_TEXT_H_
