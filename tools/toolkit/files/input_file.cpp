/*
 * Reads input in blocks of 64 KiB handed to a callback, which returns false to stop early, and
 * writes whole files. Failures are thrown as FileError with the path, or the name for standard
 * input, and the reason.
 */
#include "zelcfg_toolkit/files/input_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "zelcfg_toolkit/files/config_files.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/platform.h"

namespace fs = std::filesystem;

namespace zelcfg_tool {

constexpr size_t kBlockSize = 64 * 1024;

// The reason a path cannot serve as an input file, or an empty text when it can be opened.
static std::string ReasonNotReadable(const std::string& path) {
  std::error_code ec;
  fs::file_status st = fs::status(platform::PathOf(path), ec);
  if (st.type() == fs::file_type::not_found) return "no such file";
  if (st.type() == fs::file_type::directory) return "is a directory, not a file";
  // A status error other than a missing file gives no reason here; the attempt to open the file
  // then reports it.
  if (!ec && st.type() != fs::file_type::regular) return "is not a regular file";
  return std::string();
}

void ReadInputBlocks(const std::string& path,
                     const std::function<bool(const char*, size_t)>& take) {
  std::string reason = ReasonNotReadable(path);
  if (!reason.empty()) throw FileError(path, reason);
  FILE* in = platform::OpenFile(path, "rb");
  if (in == nullptr) throw FileError(path, "cannot be opened for reading");
  std::vector<char> buf(kBlockSize);
  size_t n;
  bool more = true;
  while (more && (n = std::fread(buf.data(), 1, buf.size(), in)) > 0) more = take(buf.data(), n);
  // The error flag must be read before the stream is closed, and the throw waits until after the
  // close so that the handle does not leak.
  bool failed = std::ferror(in) != 0;
  std::fclose(in);
  if (failed) throw FileError(path, "cannot be read");
}

std::string ReadInputFile(const std::string& path) {
  std::string content;
  ReadInputBlocks(path, [&content](const char* data, size_t size) {
    content.append(data, size);
    return true;
  });
  return content;
}

void ReadStandardInputBlocks(const std::function<bool(const char*, size_t)>& take) {
  // Text mode could change line ends on some platforms; the callers need the exact bytes.
  platform::SetStdinBinary();
  std::vector<char> buf(kBlockSize);
  size_t total = 0;
  size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), stdin)) > 0) {
    total += n;
    // Checked before the block is handed on, so the callback never receives more than the limit in
    // total.
    if (total > kStdinLimit)
      throw FileError(kStdinName, "more than " + std::to_string(kStdinLimit / (1024 * 1024)) +
                      " MiB on standard input, more than any configuration file holds "
                      "(name the file instead of -)");
    // An early stop leaves the rest of standard input unread.
    if (!take(buf.data(), n)) return;
  }
  if (std::ferror(stdin)) throw FileError(kStdinName, "standard input cannot be read");
}

void WriteWholeFile(const std::string& path, const std::string& content) {
  FILE* out = platform::OpenFile(path, "wb");
  if (out == nullptr) throw FileError(path, "cannot be opened for writing");
  bool failed = std::fwrite(content.data(), 1, content.size(), out) != content.size();
  // Buffered bytes may reach the disk only on closing, so its result counts too. The close stands
  // first in the condition so that it runs even after a failed write.
  failed = std::fclose(out) != 0 || failed;
  if (failed) throw FileError(path, "cannot be written");
}

// Only a directory is refused; a path that does not exist yet passes.
void CheckOutputPath(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(platform::PathOf(path), ec)) throw FileError(path, "is a directory, not a file");
}

}  // namespace zelcfg_tool
