// Writing a target station file: the header file, the INFO, LOG, REMOTE and PROJECT lines
// and the lines of every station. The file is written beside its target and moved over it
// only when complete, so a failing save leaves the old file as it was.
#include <cstdio>
#include <cstring>

#include "frame/file_write_buffer.h"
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

// Copies at most `limit` bytes of an open header file to the output, each of its line ends
// as a line end of the output. A CR LF pair of the header is one line end, so a header
// written with either line end keeps one line end per line; every other byte (NUL, Ctrl-Z, a
// lone CR) is copied as it is. Stops at the first write that fails (a full disk).
// Returns the last byte copied, -1 for an empty header, or -2 when a write failed.
int CopyHeaderBytes(FILE* header, uint64_t limit, TextBuffer& out) {
  char in[kCopyPiece];
  bool pendingCr = false;
  int last = -1;
  while (limit > 0 && !out.Failed()) {
    const size_t want = limit < sizeof in ? static_cast<size_t>(limit) : sizeof in;
    const size_t got = std::fread(in, 1, want, header);
    if (got == 0) break;
    limit -= got;
    for (size_t i = 0; i < got; ++i) {
      const char c = in[i];
      if (pendingCr && c != '\n') out.Char('\r');
      pendingCr = c == '\r';
      if (c == '\n') {
        out.LineEnd();
      } else if (!pendingCr) {
        out.Char(c);
      }
    }
    last = static_cast<unsigned char>(in[got - 1]);
  }
  if (pendingCr) out.Char('\r');
  return out.Failed() ? -2 : last;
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
bool WriteHeaderFile(const char* headerPath, const platform::FileIdentity& target,
                     TextBuffer& out) {
  platform::RegularFileReader header = platform::OpenRegularForRead(headerPath);
  if (header.stream == nullptr) {
    out.Text("#Warning : Can't open '").Text(headerPath).Text("'.").LineEnd();
    return !out.Failed();
  }
  uint64_t limit = header.size;
  if (platform::IsSameFile(header.identity, target)) {
    limit = LeadingCommentLength(header.stream, header.size);
  }
  const int last = CopyHeaderBytes(header.stream, limit, out);
  std::fclose(header.stream);
  if (last == -2) return false;
  if (last != -1 && last != '\n') out.LineEnd();
  return !out.Failed();
}

// The INFO line, then the LOG, REMOTE and PROJECT lines whose values are not empty.
void PutInfoLines(const ZelTgtStnInfo& info, TextBuffer& out) {
  const SYSTEMTIME& t = info.m_CreateTime;
  out.Text("INFO,").Int(info.m_lVersion);
  const uint16_t fields[] = {t.wYear, t.wMonth,  t.wDayOfWeek, t.wDay,
                             t.wHour, t.wMinute, t.wSecond,    t.wMilliseconds};
  for (uint16_t field : fields) out.Char(',').Int(field);
  out.LineEnd();
  // Values are written as plain text: a "%" in a path stays a "%".
  struct { const char* keyword; const char* value; } lines[] = {
      {"LOG,", info.m_szPath}, {"REMOTE,", info.m_szRemote}, {"PROJECT,", info.m_szProjectName}};
  for (const auto& line : lines) {
    if (line.value[0] == '\0') continue;
    out.Text(line.keyword).Text(line.value).LineEnd();
  }
}

}  // namespace
}  // namespace zel

int32_t ZelTgtStnInfo::Save(const char* path, const char* headerPath) {
  if (!zel::platform::IsReadableString(path)) return zel::general::kInvalidArgument;
  zel::platform::ReplacementFile file;
  if (zel::platform::BeginReplace(path, &file) != 0) return zel::general::kFileOpenFailed;
  m_lVersion = zel::kSavedVersion;
  zel::platform::LocalTime(&m_CreateTime);
  bool written = true;
  {
    // The whole file is composed in the thread's file write buffer, line ends CR LF, and
    // reaches the file in pieces of the buffer's size.
    const zel::FileWriteBuffer buffer;
    zel::TextBuffer lines(zel::ReplacementSink(&file), buffer.Data(), buffer.Piece());
    // An unreadable header path is taken as none: it can be neither opened nor named.
    if (zel::platform::IsReadableString(headerPath)) {
      written = zel::WriteHeaderFile(headerPath, file.oldIdentity, lines);
    }
    zel::PutInfoLines(*this, lines);
    zel::TgtStnLineWriter stations(lines);
    for (int32_t i = 0; written && !lines.Failed() && i < m_lNumStn; ++i) {
      stations.PutLines(m_pTgtStns[i]);
      stations.PutSriLine(m_pTgtStns[i]);
    }
    lines.Flush();
    written = written && !lines.Failed();
  }
  // A write that failed on the way (a full disk) must not replace the old file.
  if (!written) {
    zel::platform::AbandonReplace(&file);
    return zel::general::kFileCloseFailed;
  }
  return zel::platform::CommitReplace(&file) == 0 ? zel::general::kOk
                                                  : zel::general::kFileCloseFailed;
}

int32_t ZelTgtStnInfo::WriteInfo(FILE* out) const {
  zel::TextBuffer lines(out);
  zel::PutInfoLines(*this, lines);
  return 0;
}
