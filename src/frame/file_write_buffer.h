// The buffer in which a whole file is composed before it reaches the system in large pieces.
#ifndef ZELCFG_FRAME_FILE_WRITE_BUFFER_H_
#define ZELCFG_FRAME_FILE_WRITE_BUFFER_H_

#include <cstddef>

namespace zel {

// The calling thread's file write buffer for the time of one file: kFileWriteRoom bytes,
// kept by the thread for its next file and released when the thread ends. Each write of that
// size lets the system take the file's pages in large blocks, which costs it much less than
// the same bytes in pieces of a few pages. Memory that cannot be had (or a buffer already
// taken on this thread) gives a null Data(): the caller then writes in smaller pieces.
class FileWriteBuffer {
 public:
  static constexpr size_t kFileWriteRoom = 512 * 1024;

  FileWriteBuffer();
  ~FileWriteBuffer();
  FileWriteBuffer(const FileWriteBuffer&) = delete;
  FileWriteBuffer& operator=(const FileWriteBuffer&) = delete;

  char* Data() const { return m_pData; }
  size_t Room() const { return m_pData != nullptr ? kFileWriteRoom : 0; }

 private:
  char* m_pData;
};

}  // namespace zel

#endif  // ZELCFG_FRAME_FILE_WRITE_BUFFER_H_
