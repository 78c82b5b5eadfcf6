// Token lists as the loader hands them to a file class's line handlers, for tests that call
// the public handlers directly.
#ifndef ZELCFG_TESTS_SUPPORT_LINE_TOKENS_H_
#define ZELCFG_TESTS_SUPPORT_LINE_TOKENS_H_

#include <cstdint>
#include <string>
#include <thread>

#include "frame/keywords.h"
#include "frame/tokenizer.h"
#include "zelcfg.h"

namespace zel_test {

// The tokens of the line "INFO,<version>".
class InfoLineTokens {
 public:
  explicit InfoLineTokens(int32_t version) : number_(std::to_string(version)) {
    tokens_[0] = TokenItem{zel::kTokKeyword, zel::kKwInfo, keyword_};
    tokens_[1] = TokenItem{zel::kTokNumber, version, &number_[0]};
    tokens_[2] = TokenItem{zel::kTokEnd, 0, nullptr};
  }
  InfoLineTokens(const InfoLineTokens&) = delete;
  InfoLineTokens& operator=(const InfoLineTokens&) = delete;

  TokenItem* get() { return tokens_; }

 private:
  char keyword_[5] = "INFO";
  std::string number_;
  TokenItem tokens_[3];
};

// Calls `handler(tokens)` with the tokens of "INFO,<version>" on a thread of its own: the
// handlers count the header lines in the calling thread's parse state, which only a load
// resets, and a new thread starts with none counted. Returns the handler's result; `*threw`
// tells whether an exception left the handler instead.
template <typename Handler>
int32_t CallWithInfoLine(int32_t version, Handler handler, bool* threw) {
  int32_t result = 0;
  *threw = false;
  std::thread([&] {
    InfoLineTokens line(version);
    try {
      result = handler(line.get());
    } catch (...) {
      *threw = true;
    }
  }).join();
  return result;
}

}  // namespace zel_test

#endif  // ZELCFG_TESTS_SUPPORT_LINE_TOKENS_H_
