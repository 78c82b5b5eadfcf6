// The per-thread parse state. Each thread that loads a file gets its own record and token
// array the first time it asks, so different threads may load at the same time unlocked.
#include "frame/parse_state.h"

#include <cstdlib>

namespace zel {

namespace {

// The record itself has no destructor, so reaching it costs one thread-local lookup; a
// thread-local object with a destructor would be looked up through its guard on every call,
// and the tokenizer and the line parsers ask for the state many times per line. The release
// at thread end is left to a separate object, armed when the array is allocated.
thread_local ParseState t_state;

struct TokenArrayRelease {
  bool armed;
  ~TokenArrayRelease() {
    std::free(t_state.m_pTokens);
    t_state.m_pTokens = nullptr;
  }
};
thread_local TokenArrayRelease t_release;

}  // namespace

ParseState& CurrentParseState() {
  ParseState& ps = t_state;
  if (ps.m_pTokens == nullptr) {
    ps.m_pTokens = static_cast<TokenItem*>(std::calloc(kTokenCount, sizeof(TokenItem)));
    t_release.armed = true;  // its destructor then runs when this thread ends
  }
  return ps;
}

}  // namespace zel
