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
#include "frame/load_driver.h"
#include "frame/storable_text.h"
#include "platform/platform.h"
#include "tgtfile/station_check.h"
#include "tgtfile/tgt_stn_info_internal.h"
#include "zelcfg.h"

namespace zel {
namespace {

constexpr int32_t kSavedVersion = 5;
constexpr size_t kCopyPiece = 2047;

// The most of a header file a save copies: half of what a load reads. The configuration
// after it (28 MB for the largest real files) then always fits the other half.
constexpr uint64_t kMostHeaderBytes = kMaxLoadBytes / 2;
constexpr int32_t kMostHeaderLines = kMaxLoadLines / 2;

// The comment line that stands for a header that cannot be read: "'." follows the path.
constexpr char kCannotOpenHeader[] = "#Warning : Can't open '";

// Whether the comment line of an unreadable header, which names its path, stays one comment
// line: no line end in the path and no more characters than a line holds.
bool IsNameableHeaderPath(const char* headerPath) {
  const size_t room = kMostLineCharacters - (sizeof kCannotOpenHeader - 1) - 2;
  return std::strpbrk(headerPath, "\r\n") == nullptr && std::strlen(headerPath) <= room;
}

// Whether a station of the configuration holds a unit that a load would not give back.
bool AnyEmptyUnit(const ZelTgtStn* stations, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    if (HoldsEmptyUnit(stations[i])) return true;
  }
  return false;
}

bool IsLineBlank(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

// Follows the lines of a header as they are copied: a load of the saved file must read each
// as a comment or blank line, so none may hold anything else before a "#" (it would be read
// as a record: a header must not add stations), none may be longer than the reader's line
// (its pieces after the first would be read as records), and the lines must leave the load's
// bounds room for the configuration.
class HeaderLines {
 public:
  void Take(char c) {
    if (++m_lLength > kMostLineCharacters) m_bRefused = true;
    // A zero byte ends the line for the reader, as a "#" does.
    if (!m_bDecided && (c == '#' || c == '\0')) m_bDecided = true;
    if (!m_bDecided && !IsLineBlank(c)) m_bRefused = true;
  }
  void End() {
    if (++m_lLines > kMostHeaderLines) m_bRefused = true;
    m_lLength = 0;
    m_bDecided = false;
  }
  bool Refused() const { return m_bRefused; }

 private:
  size_t m_lLength = 0;
  int32_t m_lLines = 0;
  bool m_bDecided = false;
  bool m_bRefused = false;
};

// Copies at most `limit` bytes of an open header file to the output, each of its line ends
// as a line end of the output. A CR LF pair of the header is one line end, so a header
// written with either line end keeps one line end per line; every other byte (NUL, Ctrl-Z, a
// lone CR) is copied as it is. Stops at the first write that fails (a full disk) and at the
// first byte that HeaderLines refuses.
// Returns the last byte copied, -1 for an empty header, -2 when a write failed, or -3 when the
// header would not load as comments.
int CopyHeaderBytes(FILE* header, uint64_t limit, TextBuffer& out) {
  char in[kCopyPiece];
  bool pendingCr = false;
  int last = -1;
  HeaderLines lines;
  if (limit > kMostHeaderBytes) return -3;
  while (limit > 0 && !out.Failed() && !lines.Refused()) {
    const size_t want = limit < sizeof in ? static_cast<size_t>(limit) : sizeof in;
    const size_t got = std::fread(in, 1, want, header);
    if (got == 0) break;
    limit -= got;
    for (size_t i = 0; i < got; ++i) {
      const char c = in[i];
      if (pendingCr && c != '\n') {
        out.Char('\r');
        lines.Take('\r');
      }
      pendingCr = c == '\r';
      if (c == '\n') {
        out.LineEnd();
        lines.End();
      } else if (!pendingCr) {
        out.Char(c);
        lines.Take(c);
      }
    }
    last = static_cast<unsigned char>(in[got - 1]);
  }
  if (pendingCr) {
    out.Char('\r');
    lines.Take('\r');
  }
  if (out.Failed()) return -2;
  return lines.Refused() ? -3 : last;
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
// write failed; -2 when the header would not load as comments (HeaderLines).
int32_t WriteHeaderFile(const char* headerPath, const platform::FileIdentity& target,
                        TextBuffer& out) {
  platform::RegularFileReader header = platform::OpenRegularForRead(headerPath);
  if (header.stream == nullptr) {
    out.Text(kCannotOpenHeader).Text(headerPath).Text("'.").LineEnd();
    return out.Failed() ? general::kFileCloseFailed : general::kOk;
  }
  uint64_t limit = header.size;
  if (platform::IsSameFile(header.identity, target)) {
    limit = LeadingCommentLength(header.stream, header.size);
  }
  const int last = CopyHeaderBytes(header.stream, limit, out);
  std::fclose(header.stream);
  if (last == -3) return general::kInvalidArgument;
  if (last == -2) return general::kFileCloseFailed;
  if (last != -1 && last != '\n') out.LineEnd();
  return out.Failed() ? general::kFileCloseFailed : general::kOk;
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
  if (!zel::platform::IsReadableString(path) || path[0] == '\0')
    return zel::general::kInvalidArgument;
  // An unreadable header path is taken as none: it can be neither opened nor named.
  const bool withHeader = zel::platform::IsReadableString(headerPath);
  if (withHeader && !zel::IsNameableHeaderPath(headerPath)) return zel::general::kInvalidArgument;
  if (zel::AnyEmptyUnit(m_pTgtStns, m_lNumStn)) return zel::general::kInvalidArgument;
  zel::platform::ReplacementFile file;
  // The old file's identity tells a header that is the old file itself; without a header it
  // is not asked.
  const zel::platform::OldFileIdentity identity =
      withHeader ? zel::platform::OldFileIdentity::kAsked : zel::platform::OldFileIdentity::kNotAsked;
  if (zel::platform::BeginReplace(path, &file, identity) != 0) return zel::general::kFileOpenFailed;
  m_lVersion = zel::kSavedVersion;
  zel::platform::LocalTime(&m_CreateTime);
  int32_t code = zel::general::kOk;
  {
    // The whole file is composed in the thread's file write buffer, line ends CR LF, and
    // reaches the file in pieces of the buffer's size.
    const zel::FileWriteBuffer buffer;
    zel::TextBuffer lines(zel::ReplacementSink(&file), buffer.Data(), buffer.Piece());
    if (withHeader) code = zel::WriteHeaderFile(headerPath, file.oldIdentity, lines);
    zel::PutInfoLines(*this, lines);
    zel::TgtStnLineWriter stations(lines);
    for (int32_t i = 0; code == 0 && !lines.Failed() && i < m_lNumStn; ++i) {
      stations.PutLines(m_pTgtStns[i]);
      stations.PutSriLine(m_pTgtStns[i]);
    }
    lines.Flush();
    if (code == 0 && lines.Failed()) code = zel::general::kFileCloseFailed;
  }
  // A write that failed on the way (a full disk), or a header refused, must not replace the
  // old file.
  if (code != zel::general::kOk) {
    zel::platform::AbandonReplace(&file);
    return code;
  }
  return zel::platform::CommitReplace(&file) == 0 ? zel::general::kOk
                                                  : zel::general::kFileCloseFailed;
}

int32_t ZelTgtStnInfo::WriteInfo(FILE* out) const {
  zel::TextBuffer lines(out);
  zel::PutInfoLines(*this, lines);
  return 0;
}
