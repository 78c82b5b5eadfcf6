// The buffer in which a whole file is composed before it reaches the system in large pieces.
#ifndef ZELCFG_FRAME_FILE_WRITE_BUFFER_H_
#define ZELCFG_FRAME_FILE_WRITE_BUFFER_H_

#include <cstddef>

#include "frame/text_buffer.h"
#include "platform/file_replace.h"

namespace zel {

// The sink that writes a TextBuffer's pieces to the replacement `file` as they are
// (platform::WriteReplacementBytes), for a file composed whole before it reaches the system.
ByteSink ReplacementSink(platform::ReplacementFile* file);

// The calling thread's file write buffer for the time of one file, for a TextBuffer that
// hands a sink pieces of kFileWritePiece bytes (it holds TextBuffer::kMaxReserve bytes
// more), kept by the thread for its next file and released when the thread ends. Writes of
// that size, each at a multiple of it in the file, let the system take the file's pages in
// large blocks, which costs it much less than the same bytes in pieces of a few pages.
// Memory that cannot be had (or a buffer already taken on this thread) gives a null Data():
// the TextBuffer then writes in small pieces of its own.
class FileWriteBuffer {
 public:
  static constexpr size_t kFileWritePiece = 512 * 1024;

  FileWriteBuffer();
  ~FileWriteBuffer();
  FileWriteBuffer(const FileWriteBuffer&) = delete;
  FileWriteBuffer& operator=(const FileWriteBuffer&) = delete;

  char* Data() const { return m_pData; }
  size_t Piece() const { return m_pData != nullptr ? kFileWritePiece : 0; }

 private:
  char* m_pData;
};

}  // namespace zel

#endif  // ZELCFG_FRAME_FILE_WRITE_BUFFER_H_
