// Writing a target station file: the header file, the INFO, LOG, REMOTE and PROJECT lines
// and the lines of every station. The file is written beside its target and moved over it
// only when complete, so a failing save leaves the old file as it was.
#include <cstdio>
#include <cstring>

#include "frame/result_codes.h"
#include "frame/text_buffer.h"
#include "platform/file_identity.h"
#include "platform/file_replace.h"
#include "platform/platform.h"
#include "tgtfile/tgt_stn_info_internal.h"
#include "zelcfg.h"

namespace zel {
namespace {

constexpr int32_t kSavedVersion = 5;
constexpr size_t kCopyPiece = 2047;

// Copies at most `limit` bytes of an open header file to the output stream, whose "\n"
// becomes the line end of the output. A CR LF pair of the header is passed on as "\n", so a
// header written with either line end keeps one line end per line; every other byte (NUL,
// Ctrl-Z, a lone CR) is copied as it is. Stops at the first write that fails (a full disk).
// Returns the last byte copied, -1 for an empty header, or -2 when a write failed.
int CopyHeaderBytes(FILE* header, uint64_t limit, FILE* out) {
  char in[kCopyPiece];
  char piece[kCopyPiece + 1];
  bool pendingCr = false;
  int last = -1;
  while (limit > 0) {
    const size_t want = limit < sizeof in ? static_cast<size_t>(limit) : sizeof in;
    const size_t got = std::fread(in, 1, want, header);
    if (got == 0) break;
    limit -= got;
    size_t n = 0;
    for (size_t i = 0; i < got; ++i) {
      const char c = in[i];
      if (pendingCr && c != '\n') piece[n++] = '\r';
      pendingCr = c == '\r';
      if (!pendingCr) piece[n++] = c;
    }
    if (std::fwrite(piece, 1, n, out) != n) return -2;
    last = static_cast<unsigned char>(in[got - 1]);
  }
  if (pendingCr && std::fputc('\r', out) == EOF) return -2;
  return last;
}

bool IsLineBlank(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

// The length of the leading comment and blank lines of an open file of `size` bytes: the
// header an earlier save put in front of its INFO line. Leaves the stream at the start.
uint64_t LeadingCommentLength(FILE* file, uint64_t size) {
  uint64_t kept = 0;
  uint64_t offset = 0;
  bool decided = false;  // the current line is known to be a comment
  int c;
  while (offset < size && (c = std::fgetc(file)) != EOF) {
    ++offset;
    if (c == '\n') {
      kept = offset;
      decided = false;
    } else if (!decided && c == '#') {
      decided = true;
    } else if (!decided && !IsLineBlank(static_cast<char>(c))) {
      break;
    }
  }
  if (offset == size && decided) kept = size;  // a last comment line without line end
  std::rewind(file);
  return kept;
}

// The header file ahead of the INFO line, or a comment line when it cannot be read. Only a
// regular file is read, and no more of it than it held when it was opened: a pipe, device or
// folder cannot be read as a header and gets the comment line too. When the header is the
// file being replaced (under any of its names), only its leading comment and blank lines are
// copied, the header of the old file, not the old configuration after it. A header whose last
// line has no line end gets one, so that the INFO line stays a line of its own. False when a
// write failed.
bool WriteHeaderFile(const char* headerPath, const platform::FileIdentity& target, FILE* out) {
  platform::RegularFileReader header = platform::OpenRegularForRead(headerPath);
  if (header.stream == nullptr) {
    return std::fprintf(out, "#Warning : Can't open '%s'.\n", headerPath) >= 0;
  }
  uint64_t limit = header.size;
  if (platform::IsSameFile(header.identity, target)) {
    limit = LeadingCommentLength(header.stream, header.size);
  }
  const int last = CopyHeaderBytes(header.stream, limit, out);
  std::fclose(header.stream);
  if (last == -2) return false;
  return last == -1 || last == '\n' || std::fputs("\n", out) != EOF;
}

}  // namespace
}  // namespace zel

int32_t ZelTgtStnInfo::Save(const char* path, const char* headerPath) {
  if (!zel::platform::IsReadableString(path)) return zel::general::kInvalidArgument;
  zel::platform::ReplacementFile file;
  if (zel::platform::BeginReplace(path, &file) != 0) return zel::general::kFileOpenFailed;
  FILE* out = file.stream;
  bool written = true;
  // An unreadable header path is taken as none: it can be neither opened nor named.
  if (zel::platform::IsReadableString(headerPath)) {
    written = zel::WriteHeaderFile(headerPath, file.oldIdentity, out);
  }

  m_lVersion = zel::kSavedVersion;
  zel::platform::LocalTime(&m_CreateTime);
  WriteInfo(out);
  {
    // The station lines, the bulk of the file, collected in one buffer; where the runtime's
    // text mode is slow they go to a binary stream with their CR LF put in here.
    zel::TextBuffer lines(out, zel::platform::TakeOverLineEnds(out));
    for (int32_t i = 0; written && i < m_lNumStn; ++i) {
      zel::PutTgtStnLines(m_pTgtStns[i], lines);
      zel::PutTgtStnSriLine(m_pTgtStns[i], lines);
    }
  }
  // A write that failed on the way (a full disk) must not replace the old file.
  if (!written || std::ferror(out) != 0) {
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
