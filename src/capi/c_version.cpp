// The version of the library, from the release number of the build.
#include "zelcfg_version.h"

const char* ZEL_STDCALL ZelCfgVersion(void) { return ZELCFG_VERSION_STRING; }
