// The writers' stream on the C library of Linux: a stream of our own (fopencookie), whose
// buffer is handed on whenever it is full and when the stream is closed.
#include <sys/types.h>

#include <cstdio>
#include <exception>

#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/format/writer_stream.h"

namespace zelcfg_tool {

namespace {

constexpr size_t kPiece = 64 * 1024;

struct Taker {
  const ByteSink* take;
  std::exception_ptr failure;
};

// The stream's write function: every byte counts as written, also after `take` failed, so
// that the writers go on undisturbed to their end.
ssize_t TakeWritten(void* cookie, const char* data, size_t size) {
  Taker* taker = static_cast<Taker*>(cookie);
  if (taker->failure == nullptr) {
    try {
      (*taker->take)(data, size);
    } catch (...) {
      taker->failure = std::current_exception();
    }
  }
  return static_cast<ssize_t>(size);
}

}  // namespace

void StreamWrites(const std::function<void(FILE*)>& write, const ByteSink& take) {
  Taker taker{&take, nullptr};
  cookie_io_functions_t functions{};
  functions.write = TakeWritten;
  FILE* stream = fopencookie(&taker, "wb", functions);
  if (stream == nullptr) throw ToolError("cannot open a stream for the library's writers");
  std::setvbuf(stream, nullptr, _IOFBF, kPiece);
  // Closed whatever `write` does; closing hands on what is still in the buffer.
  struct Close {
    FILE* stream;
    ~Close() { std::fclose(stream); }
  };
  {
    Close close{stream};
    write(stream);
  }
  if (taker.failure != nullptr) std::rethrow_exception(taker.failure);
}

}  // namespace zelcfg_tool
