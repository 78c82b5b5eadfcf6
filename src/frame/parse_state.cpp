// The per-thread parse state. Each thread that loads a file gets its own record and token
// array the first time it asks, so different threads may load at the same time unlocked.
#include "frame/parse_state.h"

#include <cstdlib>

namespace zel {

namespace {

// The record and the owner of its token array in one object, so that the release at thread
// end touches nothing but itself. Zero-filled at thread start like all static storage.
struct ThreadParseState {
  ParseState state;
  ~ThreadParseState() {
    std::free(state.m_pTokens);
    state.m_pTokens = nullptr;
  }
};
thread_local ThreadParseState t_parse;

}  // namespace

ParseState& CurrentParseState() {
  ParseState& ps = t_parse.state;
  if (ps.m_pTokens == nullptr)
    ps.m_pTokens = static_cast<TokenItem*>(std::calloc(kTokenCount, sizeof(TokenItem)));
  return ps;
}

}  // namespace zel
