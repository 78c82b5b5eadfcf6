// The library's writers write to a FILE*: a stream whose bytes reach the caller as they are
// written, with no file between (one implementation per platform).
#ifndef ZELCFG_TOOL_WRITER_STREAM_H_
#define ZELCFG_TOOL_WRITER_STREAM_H_

#include <cstddef>
#include <cstdio>
#include <functional>

namespace zelcfg_tool {

// Takes the bytes written, a piece (of at most 64 KiB) at a time, in their order.
using ByteSink = std::function<void(const char* data, size_t size)>;

// Runs `write` with a stream opened for binary writing and hands everything written to it to
// `take` (on Windows from a second thread, one piece at a time). When `take` throws, the rest
// is written to no one and the exception is thrown again once `write` has returned; a stream
// that cannot be made throws ToolError. The bytes are all taken when this returns.
void StreamWrites(const std::function<void(FILE*)>& write, const ByteSink& take);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_WRITER_STREAM_H_
