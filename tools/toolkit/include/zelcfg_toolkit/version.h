// The toolkit's version, the one that --version, the JSON and SARIF documents and the
// language server's serverInfo name.
#ifndef ZELCFG_TOOLKIT_VERSION_H_
#define ZELCFG_TOOLKIT_VERSION_H_

namespace zelcfg_tool {

const char* ToolVersion();

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOLKIT_VERSION_H_
