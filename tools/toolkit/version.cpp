#include "zelcfg_toolkit/version.h"

#ifndef ZELCFG_VERSION
#define ZELCFG_VERSION "unknown"
#endif

namespace zelcfg_tool {

const char* ToolVersion() { return ZELCFG_VERSION; }

}  // namespace zelcfg_tool
