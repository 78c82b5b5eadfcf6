// The writers' stream on the C runtime of Windows, which has no streams of the caller's own:
// the write end of a pipe, read by a second thread that hands each piece on.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/format/writer_stream.h"

namespace zelcfg_tool {

namespace {

constexpr unsigned kPiece = 64 * 1024;

// Reads the pipe to its end, handing every piece to `take` until it throws (the rest is
// read and dropped, so that the writers are never kept waiting).
void TakeFromPipe(int readEnd, const ByteSink& take, std::exception_ptr* failure) {
  std::vector<char> piece(kPiece);
  int n;
  while ((n = _read(readEnd, piece.data(), kPiece)) > 0) {
    if (*failure != nullptr) continue;
    try {
      take(piece.data(), static_cast<size_t>(n));
    } catch (...) {
      *failure = std::current_exception();
    }
  }
}

}  // namespace

void StreamWrites(const std::function<void(FILE*)>& write, const ByteSink& take) {
  int ends[2];
  if (_pipe(ends, kPiece, _O_BINARY | _O_NOINHERIT) != 0)
    throw ToolError("cannot open a pipe for the library's writers");
  FILE* stream = _fdopen(ends[1], "wb");
  if (stream == nullptr) {
    _close(ends[0]);
    _close(ends[1]);
    throw ToolError("cannot open a stream for the library's writers");
  }
  std::setvbuf(stream, nullptr, _IOFBF, kPiece);
  std::exception_ptr failure;
  std::thread reader(TakeFromPipe, ends[0], std::cref(take), &failure);
  // The reader is joined whatever `write` does: it ends when the pipe's write end closes.
  struct Join {
    FILE* stream;
    std::thread& reader;
    ~Join() {
      std::fclose(stream);
      reader.join();
    }
  };
  {
    Join join{stream, reader};
    write(stream);
  }
  _close(ends[0]);
  if (failure != nullptr) std::rethrow_exception(failure);
}

}  // namespace zelcfg_tool
