// The per-thread parse state. Each thread that loads a file gets its own record and token
// array the first time it asks, so different threads may load at the same time unlocked.
#include "frame/parse_state.h"

#include <cstdlib>

#include "platform/platform.h"

namespace zel {

namespace {

// The record has no destructor, so reaching it costs one thread-local lookup; a thread-local
// object with a destructor would be looked up through its guard on every call, and the
// tokenizer and the line parsers ask for the state many times per line. The token array is
// freed at thread end by the platform layer, which does it in the DLL as well.
thread_local ParseState t_state;

}  // namespace

ParseState& CurrentParseState() {
  ParseState& ps = t_state;
  if (ps.m_pTokens == nullptr) {
    ps.m_pTokens = static_cast<TokenItem*>(std::calloc(kTokenCount, sizeof(TokenItem)));
    if (ps.m_pTokens != nullptr) platform::FreeAtThreadEnd(platform::kTokenBlock, ps.m_pTokens);
  }
  return ps;
}

}  // namespace zel
