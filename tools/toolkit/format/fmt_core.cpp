#include "zelcfg_toolkit/format/fmt_core.h"

#include <cstdio>
#include <cstring>
#include <functional>

#include "zelcfg.h"
#include "zelcfg_toolkit/files/tool_error.h"
#include "zelcfg_toolkit/format/source_lines.h"
#include "zelcfg_toolkit/format/source_scan.h"

namespace zelcfg_tool {

namespace {

constexpr int32_t kCanonicalVersion = 5;
constexpr size_t kPiece = 64 * 1024;
const char kLineEnd[] = "\r\n";

// Every warning of the library names something of the file that a load keeps only in part
// (a text cut to its field, an element or unit the writer does not write back, ignored
// fields, a changed number, a replaced value, a split line): the canonical form, written
// from what was loaded, no longer holds it. The lint rules name nothing lost.
bool IsLoss(const ZELFAULT* fault) {
  return fault->lSeverity == ZEL_SEVERITY_WARNING &&
         fault->lCode < ZEL_WARN_DUPLICATE_STATION_NAME;
}

void ZEL_STDCALL CollectLoss(const ZELFAULT* fault, void* context) {
  if (!IsLoss(fault)) return;
  FormatLoss loss;
  loss.line = fault->lLine;
  loss.column = fault->lColumn;
  loss.field = fault->pszField;
  loss.message = fault->pszMessage;
  static_cast<std::vector<FormatLoss>*>(context)->push_back(loss);
}

template <typename Config>
int32_t LoadSource(Config* config, const FormatSource& source) {
  if (source.bytes == nullptr) return config->Load(source.name.c_str());
  return config->LoadBuffer(source.name.c_str(), source.bytes->data(),
                            static_cast<uint32_t>(source.bytes->size()));
}

template <typename Config>
int32_t ExamineSource(Config* config, const FormatSource& source,
                      std::vector<FormatLoss>* losses) {
  if (source.bytes == nullptr) return config->ExamineFaults(source.name.c_str(), CollectLoss, losses);
  return config->ExamineBufferFaults(source.name.c_str(), source.bytes->data(),
                                     static_cast<uint32_t>(source.bytes->size()), CollectLoss,
                                     losses);
}

// The writers' lines (LF lines), one at a time, to `take(text, length)`.
template <typename Take>
void StreamLines(const std::function<void(FILE*)>& write, Take take) {
  auto line = [&take](const char* text, size_t length, LineEnd) { take(text, length); };
  LineSplitter<decltype(line)> lines(line);
  StreamWrites(write, [&lines](const char* data, size_t size) { lines.Feed(data, size); });
  lines.Finish();
}

// The canonical form as it is made from the writers' bytes: their lines with the comment
// blocks before the records they belong to, each line with the chosen line end, handed on in
// large pieces. Once every block before a record is placed, LF lines without a CR go on as
// the writers gave them.
class CanonicalOutput {
 public:
  CanonicalOutput(CommentBlocks& comments, const std::string& lineEnd, const ByteSink& sink)
      : comments_(comments), lineEnd_(lineEnd), sink_(sink), lines_(TakeLine{this}) {
    piece_.reserve(kPiece + kPiece / 4);
  }

  void Feed(const char* data, size_t size) {
    const char* whole = PassesOn(data, size);
    if (whole != data) {
      Flush();
      sink_(data, whole - data);
    }
    lines_.Feed(whole, size - (whole - data));
  }

  void Finish() {
    lines_.Finish();
    if (const std::vector<std::string>* block = comments_.TakeTrailing())
      for (const std::string& line : *block) Line(line.data(), line.size());
    Flush();
  }

 private:
  struct TakeLine {
    CanonicalOutput* output;
    void operator()(const char* text, size_t length, LineEnd) const {
      output->WrittenLine(text, length);
    }
  };

  // The end of the whole lines at the start of the piece that go on unchanged: `data` when
  // none does.
  const char* PassesOn(const char* data, size_t size) const {
    if (lineEnd_ != "\n" || !comments_.AllPlaced() || lines_.HasOpenLine()) return data;
    if (std::memchr(data, '\r', size) != nullptr) return data;
    for (const char* p = data + size; p > data; --p)
      if (p[-1] == '\n') return p;
    return data;
  }

  void WrittenLine(const char* text, size_t length) {
    if (const std::vector<std::string>* block = comments_.TakeBefore(text, length))
      for (const std::string& line : *block) Line(line.data(), line.size());
    Line(text, length);
  }

  // A piece is handed on before it would outgrow kPiece, so that standard output's buffer of
  // that size writes each piece whole, in one write (a pipe's reader is woken once for it).
  void Line(const char* text, size_t length) {
    if (piece_.size() + length + lineEnd_.size() > kPiece) Flush();
    piece_.append(text, length).append(lineEnd_);
  }

  void Flush() {
    if (!piece_.empty()) sink_(piece_.data(), piece_.size());
    piece_.clear();
  }

  CommentBlocks& comments_;
  const std::string& lineEnd_;
  const ByteSink& sink_;
  std::string piece_;
  LineSplitter<TakeLine> lines_;
};

// Places the comment blocks among the lines `write` writes and hands the result on. When a
// block's record may be left out, the writers run twice: first for the keys they write.
void WriteWithComments(const std::function<void(FILE*)>& write, CommentBlocks& comments,
                       const std::string& lineEnd, const ByteSink& sink) {
  if (comments.NeedsWrittenKeys())
    StreamLines(write, [&comments](const char* text, size_t length) {
      comments.NoteWrittenLine(text, length);
    });
  comments.Settle();
  CanonicalOutput output(comments, lineEnd, sink);
  StreamWrites(write, [&output](const char* data, size_t size) { output.Feed(data, size); });
  output.Finish();
}

int32_t WriteTarget(const FormatSource& source, CommentBlocks& comments,
                    const std::string& lineEnd, const ByteSink& sink) {
  ZelTgtStnInfo info;
  const int32_t result = LoadSource(&info, source);
  if (result != 0) return result;
  info.m_lVersion = kCanonicalVersion;
  WriteWithComments(
      [&info](FILE* out) {
        info.WriteInfo(out);
        for (int32_t i = 0; i < info.m_lNumStn; ++i) {
          info.m_pTgtStns[i].WriteTgtStn(out);
          info.m_pTgtStns[i].WriteTgtStnSri(out);
        }
      },
      comments, lineEnd, sink);
  return 0;
}

int32_t WriteStationList(const FormatSource& source, CommentBlocks& comments,
                         const std::string& lineEnd, const ByteSink& sink) {
  ZelStnInfo list;
  const int32_t result = LoadSource(&list, source);
  if (result != 0) return result;
  list.OverWriteVersion();
  WriteWithComments(
      [&list](FILE* out) {
        list.WriteInfo(out);
        list.m_StnSlot.WriteAll(out);
      },
      comments, lineEnd, sink);
  return 0;
}

void RequireFormattable(const std::string& name, FileKind kind) {
  if (kind != FileKind::kTarget && kind != FileKind::kStations)
    throw FileError(name, "only target station files and station lists can be formatted");
}

}  // namespace

int32_t FindLosses(const FormatSource& source, FileKind kind, std::vector<FormatLoss>* losses) {
  RequireFormattable(source.name, kind);
  if (kind == FileKind::kTarget) {
    ZelTgtStnInfo info;
    return ExamineSource(&info, source, losses);
  }
  ZelStnInfo list;
  return ExamineSource(&list, source, losses);
}

int32_t WriteCanonical(const FormatSource& source, FileKind kind, CommentBlocks& comments,
                       const std::string& lineEnd, const ByteSink& sink) {
  RequireFormattable(source.name, kind);
  return kind == FileKind::kTarget ? WriteTarget(source, comments, lineEnd, sink)
                                   : WriteStationList(source, comments, lineEnd, sink);
}

FormatResult FormatConfig(const std::string& name, const std::string& bytes, FileKind kind) {
  RequireFormattable(name, kind);
  SourceScan scan(kind);
  scan.Feed(bytes);
  scan.Finish();
  FormatResult result;
  const FormatSource source{name, &bytes};
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 8);
  result.loadResult = WriteCanonical(source, kind, scan.comments(), kLineEnd,
                                     [&text](const char* data, size_t size) {
                                       text.append(data, size);
                                     });
  if (result.loadResult != 0) return result;
  result.text = std::move(text);
  FindLosses(source, kind, &result.losses);
  return result;
}

}  // namespace zelcfg_tool
