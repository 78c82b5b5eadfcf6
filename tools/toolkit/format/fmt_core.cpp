#include "zelcfg_toolkit/format/fmt_core.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include "zelcfg.h"
#include "zelcfg_toolkit/files/temp_file.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/format/comment_blocks.h"
#include "zelcfg_toolkit/format/source_lines.h"

namespace zelcfg_tool {

namespace {

constexpr int32_t kCanonicalVersion = 5;
const char kLineEnd[] = "\r\n";

// What the library's writers put on a stream, read back as bytes. The writers only write to
// a FILE*, so the stream is a temporary file opened in binary mode ("\n" stays "\n"). A
// write that did not reach it (a full temporary folder, a file size limit) ends the call:
// what was read back would be a part of the file.
std::string WrittenBytes(const std::function<void(FILE*)>& write) {
  TempFile temp(".cfg");
  FILE* out = std::fopen(temp.path().c_str(), "w+b");
  if (out == nullptr) throw ToolError("cannot create a temporary file " + temp.path());
  write(out);
  const bool written = std::fflush(out) == 0 && std::ferror(out) == 0;
  const int error = errno;
  std::string bytes;
  std::rewind(out);
  char buf[8192];
  size_t n;
  while (written && (n = std::fread(buf, 1, sizeof buf, out)) > 0) bytes.append(buf, n);
  const bool read = written && std::ferror(out) == 0;
  std::fclose(out);
  if (!written)
    throw ToolError("cannot write the temporary file " + temp.path() + ": " +
                    std::strerror(error));
  if (!read) throw ToolError("cannot read back the temporary file " + temp.path());
  return bytes;
}

// Every warning of the library names something of the file that a load keeps only in part
// (a text cut to its field, an element or unit the writer does not write back, ignored
// fields, a changed number, a replaced value, a split line): the canonical form, written
// from what was loaded, no longer holds it. The lint rules name nothing lost.
bool IsLoss(const ZELFAULT* fault) {
  return fault->lSeverity == ZEL_SEVERITY_WARNING &&
         fault->lCode < ZEL_WARN_DUPLICATE_STATION_NAME;
}

void CollectWarning(const ZELFAULT* fault, void* context) {
  if (!IsLoss(fault)) return;
  FormatLoss loss;
  loss.line = fault->lLine;
  loss.column = fault->lColumn;
  loss.field = fault->pszField;
  loss.message = fault->pszMessage;
  static_cast<std::vector<FormatLoss>*>(context)->push_back(loss);
}

void ZEL_STDCALL WarningSink(const ZELFAULT* fault, void* context) {
  CollectWarning(fault, context);
}

// The records as the library's writers give them (LF lines), or the load's failure.
template <typename Config>
int32_t LoadBytes(Config* config, const std::string& name, const std::string& bytes) {
  return config->LoadBuffer(name.c_str(), bytes.data(), static_cast<uint32_t>(bytes.size()));
}

int32_t WriteTarget(const std::string& name, const std::string& bytes, std::string* records) {
  ZelTgtStnInfo info;
  int32_t result = LoadBytes(&info, name, bytes);
  if (result != 0) return result;
  info.m_lVersion = kCanonicalVersion;
  *records = WrittenBytes([&info](FILE* out) {
    info.WriteInfo(out);
    for (int32_t i = 0; i < info.m_lNumStn; ++i) {
      info.m_pTgtStns[i].WriteTgtStn(out);
      info.m_pTgtStns[i].WriteTgtStnSri(out);
    }
  });
  return 0;
}

int32_t WriteStationList(const std::string& name, const std::string& bytes,
                         std::string* records) {
  ZelStnInfo list;
  int32_t result = LoadBytes(&list, name, bytes);
  if (result != 0) return result;
  list.OverWriteVersion();
  *records = WrittenBytes([&list](FILE* out) {
    list.WriteInfo(out);
    list.m_StnSlot.WriteAll(out);
  });
  return 0;
}

std::vector<FormatLoss> FindLosses(const std::string& name, const std::string& bytes,
                                   FileKind kind) {
  std::vector<FormatLoss> losses;
  const uint32_t size = static_cast<uint32_t>(bytes.size());
  if (kind == FileKind::kTarget) {
    ZelTgtStnInfo info;
    info.ExamineBufferFaults(name.c_str(), bytes.data(), size, WarningSink, &losses);
  } else {
    ZelStnInfo list;
    list.ExamineBufferFaults(name.c_str(), bytes.data(), size, WarningSink, &losses);
  }
  return losses;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  size_t size = 0;
  for (const std::string& line : lines) size += line.size() + sizeof kLineEnd - 1;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) text.append(line).append(kLineEnd);
  return text;
}

}  // namespace

FormatResult FormatConfig(const std::string& name, const std::string& bytes, FileKind kind) {
  if (kind != FileKind::kTarget && kind != FileKind::kStations)
    throw FileError(name, "only target station files and station lists can be formatted");
  FormatResult result;
  std::string records;
  result.loadResult = kind == FileKind::kTarget ? WriteTarget(name, bytes, &records)
                                                : WriteStationList(name, bytes, &records);
  if (result.loadResult != 0) return result;
  std::vector<std::string> formatted = SplitLines(records);
  std::string().swap(records);  // held now as lines
  result.text = JoinLines(KeepComments(SplitLines(bytes), formatted, kind));
  result.losses = FindLosses(name, bytes, kind);
  return result;
}

}  // namespace zelcfg_tool
