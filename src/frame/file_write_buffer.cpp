// The file write buffer of each thread: allocated on the thread's first file, kept while the
// thread runs. A buffer of this size is mapped from the system by the C library (and, under
// the Windows runtime, given back to it at once), so a new one for every file would take a
// page fault on each of its pages every time.
#include "frame/file_write_buffer.h"

#include <cstdlib>

#include "platform/platform.h"

namespace zel {
namespace {

// The kept buffer of the calling thread, released with the thread by the platform layer.
// Without a destructor of its own, so that nothing touches it while the thread's storage goes.
struct KeptBuffer {
  char* data;   // the thread's buffer; null before its first file or when memory ran out
  bool taken;   // a FileWriteBuffer of this thread holds it
};
thread_local KeptBuffer t_kept;

bool WriteToReplacement(void* file, const char* data, size_t size) {
  return platform::WriteReplacementBytes(static_cast<platform::ReplacementFile*>(file), data, size);
}

}  // namespace

ByteSink ReplacementSink(platform::ReplacementFile* file) {
  return ByteSink{WriteToReplacement, file};
}

FileWriteBuffer::FileWriteBuffer() : m_pData(nullptr) {
  KeptBuffer& kept = t_kept;
  if (kept.taken || platform::IsThreadEnding()) return;
  if (kept.data == nullptr) {
    kept.data = static_cast<char*>(std::malloc(kFileWritePiece + TextBuffer::kMaxReserve));
    if (kept.data == nullptr) return;
    platform::FreeAtThreadEnd(platform::kFileWriteBlock, kept.data);
  }
  kept.taken = true;
  m_pData = kept.data;
}

FileWriteBuffer::~FileWriteBuffer() {
  if (m_pData != nullptr) t_kept.taken = false;
}

}  // namespace zel
