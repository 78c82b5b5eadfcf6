// Writing a target station file: the header file, the INFO, LOG, REMOTE and PROJECT lines
// and the lines of every station. The file is written beside its target and moved over it
// only when complete, so a failing save leaves the old file as it was.
#include <cstdio>
#include <cstring>

#include "frame/result_codes.h"
#include "platform/file_replace.h"
#include "platform/platform.h"
#include "zelcfg.h"

namespace zel {
namespace {

constexpr int32_t kSavedVersion = 5;
constexpr size_t kCopyPiece = 2047;

// Copies the bytes of an open header file to the output stream, whose "\n" becomes the line
// end of the output. A CR LF pair of the header is passed on as "\n", so a header written
// with either line end keeps one line end per line; every other byte (NUL, Ctrl-Z, a lone
// CR) is copied as it is. Returns the last byte copied, or -1 for an empty header.
int CopyHeaderBytes(FILE* header, FILE* out) {
  char in[kCopyPiece];
  char piece[kCopyPiece + 1];
  bool pendingCr = false;
  int last = -1;
  size_t got;
  while ((got = std::fread(in, 1, sizeof in, header)) > 0) {
    size_t n = 0;
    for (size_t i = 0; i < got; ++i) {
      const char c = in[i];
      if (pendingCr && c != '\n') piece[n++] = '\r';
      pendingCr = c == '\r';
      if (!pendingCr) piece[n++] = c;
    }
    std::fwrite(piece, 1, n, out);
    last = static_cast<unsigned char>(in[got - 1]);
  }
  if (pendingCr) std::fputc('\r', out);
  return last;
}

// The header file ahead of the INFO line, or a comment line when it cannot be read. A header
// whose last line has no line end gets one, so that the INFO line stays a line of its own.
void WriteHeaderFile(const char* headerPath, FILE* out) {
  FILE* header = std::fopen(headerPath, "rb");
  if (header == nullptr) {
    std::fprintf(out, "#Warning : Can't open '%s'.\n", headerPath);
    return;
  }
  const int last = CopyHeaderBytes(header, out);
  std::fclose(header);
  if (last != -1 && last != '\n') std::fputs("\n", out);
}

}  // namespace
}  // namespace zel

int32_t ZelTgtStnInfo::Save(const char* path, const char* headerPath) {
  if (!zel::platform::IsReadableString(path)) return zel::general::kInvalidArgument;
  zel::platform::ReplacementFile file;
  if (zel::platform::BeginReplace(path, &file) != 0) return zel::general::kFileOpenFailed;
  FILE* out = file.stream;
  // An unreadable header path is taken as none: it can be neither opened nor named.
  if (zel::platform::IsReadableString(headerPath)) zel::WriteHeaderFile(headerPath, out);

  m_lVersion = zel::kSavedVersion;
  zel::platform::LocalTime(&m_CreateTime);
  WriteInfo(out);
  for (int32_t i = 0; i < m_lNumStn; ++i) {
    m_pTgtStns[i].WriteTgtStn(out);
    m_pTgtStns[i].WriteTgtStnSri(out);
  }
  // A write that failed on the way (a full disk) must not replace the old file.
  if (std::ferror(out) != 0) {
    zel::platform::AbandonReplace(&file);
    return zel::general::kFileCloseFailed;
  }
  return zel::platform::CommitReplace(&file) == 0 ? zel::general::kOk
                                                  : zel::general::kFileCloseFailed;
}

int32_t ZelTgtStnInfo::WriteInfo(FILE* out) const {
  const SYSTEMTIME& t = m_CreateTime;
  std::fprintf(out, "INFO,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", static_cast<int>(m_lVersion), t.wYear,
               t.wMonth, t.wDayOfWeek, t.wDay, t.wHour, t.wMinute, t.wSecond,
               t.wMilliseconds);
  // Values are written as plain text: a "%" in a path stays a "%".
  struct { const char* keyword; const char* value; } lines[] = {
      {"LOG,", m_szPath}, {"REMOTE,", m_szRemote}, {"PROJECT,", m_szProjectName}};
  for (const auto& line : lines) {
    if (line.value[0] == '\0') continue;
    std::fputs(line.keyword, out);
    std::fputs(line.value, out);
    std::fputs("\n", out);
  }
  return 0;
}
