// The common load driver: one reading loop for the three configuration file classes, each of
// which plugs in its line handlers and particulars through a LoadClient.
#include "frame/load_driver.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

#include "frame/encoding_watch.h"
#include "frame/fault_links.h"
#include "frame/keywords.h"
#include "frame/load_warnings.h"
#include "frame/messages.h"
#include "frame/parse_state.h"
#include "frame/plant_lint.h"
#include "frame/record_lines.h"
#include "frame/reporter.h"
#include "frame/suggestions.h"
#include "frame/text_buffer.h"
#include "frame/tokenizer.h"
#include "platform/byte_masks.h"
#include "platform/file_identity.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr size_t kReportRoom = 64 * 1024;  // the buffer of Examine's text report

// The input of the per-line loop, read in blocks: taking the file a character at a time from
// the stream costs a locked call per character. Nothing else reads the stream during a load,
// so reading ahead is safe. Lives on the loop's stack; nothing is allocated. A buffer in
// memory is read the same way, as one block that is the caller's bytes themselves. The line
// feeds and CRs of a block read into `storage` are found in one pass over it, as bit masks,
// with the first zero byte, rather than by a search per line; in another block the next CR
// and zero byte are searched once per block, and the line feeds per line.
struct BlockReader {
  FILE* in;            // null when reading from memory
  const char* memory;  // the bytes not yet handed out as a block (memory only)
  size_t memorySize;
  const char* block;   // the current block: `storage`, or the caller's bytes
  size_t pos;
  size_t end;
  bool atEnd;
  int32_t failure;  // 0, or the general code that ended the reading early
  uint64_t total;   // bytes read so far
  size_t cr;   // the first CR at or after `pos` in the block not known to stand alone, or `end`
  size_t lf;   // the first LF at or after the place it was last searched from, or `end`
  size_t nul;  // the first zero byte at or after the place it was last searched from, or `end`
  char storage[32 * 1024];
  static constexpr size_t kMaskWords = sizeof storage / platform::kMaskedBytes;
  platform::MaskWord lfBits[kMaskWords];  // when block is storage
  platform::MaskWord crBits[kMaskWords];  // when block is storage
  bool blockHasCr;  // whether a bit of `crBits` is set
  bool watchesText;  // whether the pieces are told to be ASCII alone (for a detailed check)
  bool highKnown;    // `high` was searched in this block
  size_t high;  // the first byte of 0x80 or above at or after where it was searched, or `end`

  BlockReader(const LoadSource& source, bool watchText)
      : in(source.stream), memory(source.data), memorySize(source.size), block(storage),
        pos(0), end(0), atEnd(false), failure(0), total(0), cr(0), lf(0), nul(0),
        blockHasCr(false), watchesText(watchText), highKnown(false), high(0) {}

  bool InStorage() const { return block == storage; }

  // Whether a character is waiting in the block (refilled when empty); false at the end of
  // the input, after a read error (-4) and beyond kMaxLoadBytes (-12), the last two recorded
  // in `failure` so that they are never taken for the end of the input.
  bool Available() {
    if (pos < end) return true;
    if (atEnd) return false;
    pos = 0;
    if (in != nullptr) {
      end = std::fread(storage, 1, sizeof storage, in);
      block = storage;
      if (std::ferror(in) != 0) failure = general::kFileOpenFailed;
    } else {
      block = memory;
      end = memorySize;
      memorySize = 0;
    }
    total += end;
    if (failure == 0 && total > kMaxLoadBytes) failure = general::kBufferTooSmall;
    if (failure != 0) end = 0;
    atEnd = in == nullptr || end == 0;
    if (InStorage()) {
      MaskBlock();
    } else {
      nul = Find('\0', 0);
    }
    cr = FindCr(0);
    lf = FindLineFeed(0);
    highKnown = false;
    return end > 0;
  }

  // The place of the first `c` at or after `from` in the block, or `end`.
  size_t Find(char c, size_t from) const {
    if (from >= end) return end;
    const char* at = platform::FindByte(block + from, c, end - from);
    return at != nullptr ? static_cast<size_t>(at - block) : end;
  }

  // Sets `lfBits` and `crBits` for the LFs and CRs of the block in `storage`, and `nul` to
  // its first zero byte, from one pass over it. Every run is read whole, the stale bytes
  // after `end` up to the end of `storage` among them; they leave no bit.
  void MaskBlock() {
    platform::MaskWord crs = 0;
    platform::MaskWord zeros = 0;
    for (size_t at = 0; at < end; at += platform::kMaskedBytes) {
      const platform::LineEndBits bits =
          platform::LineEndMasks(storage + at, platform::kMaskedBytes);
      const platform::MaskWord kept = platform::LowBits(end - at);
      lfBits[at / platform::kMaskedBytes] = bits.lf & kept;
      crBits[at / platform::kMaskedBytes] = bits.cr & kept;
      crs |= bits.cr & kept;
      zeros |= bits.zero & kept;
    }
    blockHasCr = crs != 0;
    nul = zeros != 0 ? Find('\0', 0) : end;
  }

  // The place of the first set bit of `bits` (the block's mask of one byte) at or after
  // `from`, or `end`.
  size_t FindInMask(const platform::MaskWord* bits, size_t from) const {
    if (from >= end) return end;
    size_t word = from / platform::kMaskedBytes;
    platform::MaskWord w = bits[word] & ~platform::LowBits(from % platform::kMaskedBytes);
    while (w == 0) {
      if (++word * platform::kMaskedBytes >= end) return end;
      w = bits[word];
    }
    return word * platform::kMaskedBytes + static_cast<size_t>(platform::LowestSetBit(w));
  }

  // Find('\n', from), through `lfBits` when the block is `storage`.
  size_t FindLineFeed(size_t from) const {
    return InStorage() ? FindInMask(lfBits, from) : Find('\n', from);
  }

  // Find('\r', from), through `crBits` when the block is `storage`.
  size_t FindCr(size_t from) const {
    if (!InStorage()) return Find('\r', from);
    return blockHasCr ? FindInMask(crBits, from) : end;
  }

  // Whether the next `n` characters are ASCII alone. The first byte of 0x80 or above is
  // searched for the rest of the block at once, and again only once the reading is past it:
  // in a file of ASCII text, once per block rather than once per line.
  bool AsciiWithin(size_t n) {
    if (!highKnown || high < pos) {
      high = pos + FirstNonAscii(block + pos, end - pos);
      highKnown = true;
    }
    return high >= pos + n;
  }

  // Whether a zero byte lies among the next `n` characters.
  bool ZeroWithin(size_t n) {
    if (nul < pos) nul = Find('\0', pos);
    return nul < pos + n;
  }

  // Moves `cr` past the CRs of the piece [pos, limit) that stand alone, so that they are
  // copied with the text around them at no cost of their own. Only a CR just before the LF
  // that ends the piece, or the piece's last character (its follower not read yet), can
  // belong to a line end; `cr` becomes that one, else the first CR at or after `limit`.
  void SkipLoneCrs(size_t limit) {
    if (cr >= limit) return;
    if (block[limit - 1] == '\r') {
      cr = limit - 1;
    } else if (limit >= pos + 2 && block[limit - 1] == '\n' && block[limit - 2] == '\r') {
      cr = limit - 2;
    } else {
      cr = FindCr(limit);
    }
  }

  // The first LF among the next `n` characters, or null. Kept like `cr`, so that a run of
  // lone CRs does not search the rest of the block again for every CR.
  const char* NewlineWithin(size_t n) {
    if (lf < pos) lf = FindLineFeed(pos);
    return lf < pos + n ? block + lf : nullptr;
  }

  // Hands out the `upTo` characters at `pos`, a whole line of `storage` that ends with its
  // LF, in place; a CR LF end becomes the one "\n" it reads as, and the line is a character
  // shorter. Returns the piece's length.
  size_t TakeLineInPlace(size_t upTo, char** piece, const char** readable) {
    *piece = storage + pos;
    *readable = storage + end;
    size_t length = upTo;
    if (cr == pos + upTo - 2) {
      storage[cr] = '\n';
      --length;
    }
    pos += upTo;
    if (cr < pos) cr = FindCr(pos);
    return length;
  }
};

// Reads the next piece of a line into `buf` (kLineSize bytes): at most kLineSize - 1
// characters, the "\n" included when it fits, as the platform's text mode gives them. A CR LF
// pair counts as one "\n" on every platform, so a file gives the same pieces and line
// numbers whichever line end it was written with; a CR alone is an ordinary character. False
// at the end of the file. Runs without CR are copied whole. `*length` is the number of
// characters read, and `*zeroRead` tells whether a zero byte may be among them (the line
// then ends there for everything that reads it as a text). `*piece` is where the piece lies:
// `buf`, or, for a whole line that the reader's own block holds (its LF there, no zero byte
// in it), that place in the block, which spares the copy. Such a piece is not terminated
// after its LF (the next line starts there); its bytes may be changed until the next read,
// and the block may be read up to `*readable`. When the reader watches the text, `*ascii`
// tells whether the piece is known to hold ASCII alone.
bool ReadLinePiece(BlockReader& in, char* buf, char** piece, const char** readable,
                   size_t* length, bool* zeroRead, bool* ascii) {
  constexpr size_t kRoom = kLineSize - 1;
  size_t len = 0;
  bool zero = false;
  bool plain = in.watchesText;
  *piece = buf;
  *readable = buf + kLineSize;
  while (len < kRoom && in.Available()) {
    const char* from = in.block + in.pos;
    const size_t n = std::min(in.end - in.pos, kRoom - len);
    const char* newline = in.NewlineWithin(n);
    const size_t upTo = newline != nullptr ? static_cast<size_t>(newline - from) + 1 : n;
    if (in.ZeroWithin(upTo)) zero = true;
    if (plain && !in.AsciiWithin(upTo)) plain = false;
    in.SkipLoneCrs(in.pos + upTo);
    if (len == 0 && newline != nullptr && !zero && in.InStorage()) {
      *length = in.TakeLineInPlace(upTo, piece, readable);
      *zeroRead = false;
      *ascii = plain;
      return true;
    }
    if (in.cr < in.pos + upTo) {
      const size_t before = in.cr - in.pos;
      std::memcpy(buf + len, from, before);
      len += before;
      in.pos += before + 1;
      const bool lineFeed = in.Available() && in.block[in.pos] == '\n';
      if (in.cr < in.pos) in.cr = in.FindCr(in.pos);  // the block was not refilled
      if (lineFeed) {
        ++in.pos;
        buf[len++] = '\n';
        break;
      }
      buf[len++] = '\r';
      continue;
    }
    std::memcpy(buf + len, from, upTo);
    len += upTo;
    in.pos += upTo;
    if (newline != nullptr) break;
  }
  buf[len] = '\0';
  *length = len;
  *zeroRead = zero;
  *ascii = plain;
  return len > 0;
}

// The parse state at the start of a load.
void ResetForLoad(ParseState& ps, const LoadClient& client, const char* path) {
  if (client.ResetsHeaderCounts()) {
    ps.m_lInfoCount = 0;
    ps.m_lProjectCount = 0;
  }
  // A path longer than the field is cut; the messages then show its beginning.
  std::memset(ps.m_szFileName, 0, sizeof ps.m_szFileName);
  StrSafeCopy(ps.m_szFileName, path, kPathSize);
  ps.m_lLineNo = 1;
  ps.m_szLineText[0] = '\0';
  ps.m_lResult = 0;
  ps.m_pFirstToken = ps.m_pTokens;
  ps.m_pCurToken = ps.m_pTokens;
  ps.m_pSplitPos = nullptr;
  ps.m_pWorkLine = nullptr;
  ps.m_dwLineKeywords = client.LineKeywords();
  ps.m_bSplitLine = false;
  ps.m_bLineTextPending = false;
}

// Whether a load may show the text of a line to someone (a sink of records, the lint rules,
// the record lines): its text is then copied for every line, else only when a line handler
// asks for it.
bool ShowsLines(const ParseState& ps) {
  return ps.m_pfnSink != nullptr || ps.m_pLint != nullptr || ps.m_pRecordLines != nullptr;
}

// What the line parsers tell a record beyond the caret starts anew with every line.
void ResetLineDetails(ParseState& ps) {
  ps.m_lRelatedLine = 0;
  ps.m_lRelatedKind = ZEL_RELATED_NONE;
  ps.m_dwExpectedClasses = 0;
  ps.m_pKeywordsReadFrom = nullptr;
}

// Handles one line: skipped when blank or a comment, else tokenized, parsed and its fault
// counted. A version the library cannot read throws, so that no later line is read and the
// end-of-file checks are skipped. `ascii`: the piece is known to hold ASCII alone.
void ProcessLine(LoadClient& client, ParseState& ps, EncodingWatch& watch, char* work,
                 const char* readable, size_t pieceLength, bool zeroRead, bool ascii,
                 void** table) {
  const bool continued = ps.m_bSplitLine;
  ps.m_bSplitLine = pieceLength == kLineSize - 1 && work[pieceLength - 1] != '\n';
  // A zero byte read from the file ends the line there, as it ends every text.
  const size_t length =
      StripNewlineOfLength(work, zeroRead ? std::strlen(work) : pieceLength);
  ps.m_pWorkLine = work;
  ps.m_pWorkLineEnd = work + length;
  ps.m_bLineTextPending = !ShowsLines(ps);
  if (!ps.m_bLineTextPending) std::memcpy(ps.m_szLineText, work, length + 1);
  ResetLineDetails(ps);
  if (ps.m_bDetailed && (!ascii || WatchesAsciiLine(ps.m_lLineNo)))
    WatchEncoding(watch, ps.m_lLineNo, work, pieceLength);
  if (ps.m_bDetailed && ps.m_bSplitLine && !continued) WarnLineSplit(kLineSize - 1);
  if (IsBlankOrCommentLine(work)) return;
  TokenizeLineBefore(ps, work, length, readable);
  if (ps.m_bDetailed && ps.m_pSplitPos != nullptr) WarnFieldsIgnoredFrom(ps.m_pSplitPos);
  int32_t code = 0;
  try {
    code = client.ParseTokenBuf(ps.m_pTokens, table);
  } catch (const std::bad_alloc&) {
    code = parse::kNoMemory;  // memory ran out while the line was parsed
  }
  if (code == parse::kVersionTooNew) throw ZelCfgErr{code};
  ReportParseError(code);
  if (ps.m_pLint != nullptr) ps.m_pLint->Line(ps, ps.m_pTokens, code);
  if (code == 0 && ps.m_pRecordLines != nullptr) ReportRecordLine(ps, ps.m_pTokens);
}

// The end of the file: the header lines the file must have had.
void CheckEndOfFile(const LoadClient& client) {
  if (!client.HasEndOfFileChecks()) return;
  CheckInfoSeen();
  CheckProjectSeen();
}

// A read error or a file beyond the bounds: the load fails with that code, whatever was
// counted before. A read error is reported as a file that cannot be opened.
void EndWithReadFailure(ParseState& ps, int32_t failure) {
  if (failure == general::kFileOpenFailed) ReportOpenError(ps.m_szFileName);
  ps.m_lResult = failure;
}

void ReleaseTable(LoadClient& client, void** table) {
  for (int i = 0; i < kTempTableSize && table[i] != nullptr; ++i) client.ReleaseRecord(table[i]);
  std::free(table);
}

// Steps 6 and 7 of a load: keep the records only after a clean Load.
void FinishRecords(LoadClient& client, ParseState& ps, int32_t examine, void** table) {
  if (ps.m_lResult != 0 || examine != 0) {
    client.DiscardContents();
  } else if (client.UsesTempTable() && client.Pack(table) != 0) {
    client.DiscardContents();
    ps.m_lResult = general::kNoMemory;
  }
}

// A buffer to load: a readable name, and `size` readable bytes (none needed when 0).
bool IsUsableBuffer(const char* name, const char* data, uint32_t size) {
  if (!platform::IsReadableString(name)) return false;
  if (size == 0) return true;
  return data != nullptr && platform::IsReadable(data, size);
}

LoadSource BufferSource(const char* name, const char* data, uint32_t size) {
  // An empty buffer is read as an empty file; its bytes are never looked at.
  static const char kEmpty[1] = {'\0'};
  return LoadSource{name, size != 0 ? data : kEmpty, size, nullptr, nullptr};
}

// Whether a caller's fault sink may be called: not null, and code where the platform can
// tell (a data pointer passed as a sink is refused instead of being jumped to).
bool IsCallableSink(ZelFaultSink sink) {
  const void* code = nullptr;
  static_assert(sizeof code == sizeof sink, "a function pointer is an address");
  std::memcpy(&code, &sink, sizeof code);
  return platform::IsCode(code);
}

// One examination: the sink receives the records for the duration of the load only. The
// text report's sink needs none of the details a caller's sink gets (related lines among
// them, whose bookkeeping lives here for the load).
int32_t RunWithSink(LoadClient& client, const LoadSource& source, ZelFaultSink sink,
                    void* context) {
  ParseState& ps = CurrentParseState();
  const bool detailed = sink != WriteFaultText;
  FaultLinks links;
  std::optional<PlantLint> lint;  // made for a detailed sink only
  if (detailed) lint.emplace(LintFileOfLineKeywords(client.LineKeywords()));
  ps.m_pfnSink = sink;
  ps.m_pSinkContext = context;
  ps.m_bDetailed = detailed;
  ps.m_bJapanese = IsJapaneseUser() != 0;  // not looked up again for every record
  ps.m_pLinks = detailed ? &links : nullptr;
  ps.m_pLint = detailed ? &*lint : nullptr;
  const int32_t result = RawLoad(client, source, 1);
  ps.m_pfnSink = nullptr;
  ps.m_pSinkContext = nullptr;
  ps.m_bDetailed = false;
  ps.m_pLinks = nullptr;
  ps.m_pLint = nullptr;
  return result;
}

}  // namespace

int32_t BeginParseTokenBuf(TokenItem* tokens, int32_t* keyword) {
  return BeginParseTokenBuf(CurrentParseState(), tokens, keyword);
}

int32_t BeginParseTokenBuf(ParseState& ps, TokenItem* tokens, int32_t* keyword) {
  ps.m_pCurToken = tokens;
  ps.m_dwExpectedClasses = ClassBit(kClassLine);
  if (tokens[0].m_lKind != kTokKeyword) return parse::kWrongKeyword;
  *keyword = tokens[0].m_lValue;
  return parse::kOk;
}

void LoadCfgInfo(LoadClient& client, const LoadSource& source, void** table) {
  ParseState& ps = CurrentParseState();
  ps.m_pFirstToken = ps.m_pTokens;
  char work[kLineSize] = {};  // every byte holds a value: the tokenizer reads past a line
  BlockReader reader(source, ps.m_bDetailed);
  char* piece = work;
  const char* readable = work + kLineSize;
  size_t length = 0;
  bool zeroRead = false;
  bool ascii = false;
  EncodingWatch watch;
  try {
    while (ReadLinePiece(reader, work, &piece, &readable, &length, &zeroRead, &ascii)) {
      if (ps.m_lLineNo > kMaxLoadLines) {
        reader.failure = general::kBufferTooSmall;
        break;
      }
      ProcessLine(client, ps, watch, piece, readable, length, zeroRead, ascii, table);
      ++ps.m_lLineNo;
    }
    LineText(ps);  // the last line's text outlives its working copy
    if (reader.failure != 0) {
      EndWithReadFailure(ps, reader.failure);
    } else {
      if (ps.m_pLint != nullptr) ps.m_pLint->EndOfFile(ps);
      CheckEndOfFile(client);
    }
  } catch (const ZelCfgErr& err) {
    // Version too new, or a header line missing at the end: report and stop reading.
    LineText(ps);
    ReportParseError(err.m_lCode);
  }
  ps.m_pWorkLine = nullptr;  // the working copy goes out of scope
  ps.m_pSplitPos = nullptr;
}

int32_t RawLoad(LoadClient& client, const LoadSource& source, int32_t examine) {
  ParseState& ps = CurrentParseState();
  ResetForLoad(ps, client, source.name);
  client.DiscardContents();
  if (ps.m_pTokens == nullptr) {
    ps.m_lResult = general::kNoMemory;  // this thread has no token array
    return ps.m_lResult;
  }
  // Binary mode: ReadLinePiece folds CR LF itself, and a Ctrl-Z byte (which Windows text
  // mode takes for the end of the file) is read like any other byte, so both builds read a
  // file the same way and a saved header holding that byte does not cut the file short.
  LoadSource input = source;
  if (source.data == nullptr) {
    // Only a regular file: a folder, FIFO, device or socket is refused without waiting. Its
    // identity is asked only for a caller that wants it, and without the volume, which a
    // caller asks only when the indexes match.
    const platform::RegularFileReader reader = platform::OpenRegularForRead(
        source.name, source.identity != nullptr ? platform::ReaderIdentity::kIndexOnly
                                                : platform::ReaderIdentity::kNotAsked);
    input.stream = reader.stream;
    if (source.identity != nullptr && input.stream != nullptr) *source.identity = reader.identity;
    if (input.stream == nullptr) {
      ReportOpenError(source.name);
      ps.m_lResult = general::kFileOpenFailed;
      return ps.m_lResult;
    }
  }
  void** table = nullptr;
  if (client.UsesTempTable()) {
    table = static_cast<void**>(std::calloc(kTempTableSize, sizeof(void*)));
    if (table == nullptr) ps.m_lResult = general::kNoMemory;
  }
  if (ps.m_lResult == 0) {
    try {
      LoadCfgInfo(client, input, table);
      FinishRecords(client, ps, examine, table);
    } catch (...) {
      // No exception may leave the library; a handler or Pack that failed this way (memory
      // exhausted) lost the load.
      ps.m_lResult = general::kNoMemory;
      client.DiscardContents();
    }
  }
  if (table != nullptr) ReleaseTable(client, table);
  // A stream whose reading failed may fail to close as well; the reading's code stays.
  if (input.stream != nullptr && std::fclose(input.stream) != 0 && ps.m_lResult >= 0)
    ps.m_lResult = general::kFileCloseFailed;
  return ps.m_lResult;
}

int32_t RawLoad(LoadClient& client, const char* path, int32_t examine) {
  return RawLoad(client, LoadSource{path, nullptr, 0, nullptr, nullptr}, examine);
}

int32_t DriveLoad(LoadClient& client, const char* path, platform::FileIdentity* identity) {
  if (identity != nullptr) *identity = platform::FileIdentity{false, 0, 0};
  if (!platform::IsReadableString(path)) return general::kInvalidArgument;
  return RawLoad(client, LoadSource{path, nullptr, 0, nullptr, identity}, 0);
}

int32_t DriveLoadBuffer(LoadClient& client, const char* name, const char* data,
                        uint32_t size) {
  if (!IsUsableBuffer(name, data, size)) return general::kInvalidArgument;
  return RawLoad(client, BufferSource(name, data, size), 0);
}

int32_t DriveExamine(LoadClient& client, const char* path, FILE* out) {
  if (out == nullptr) out = stdout;
  if (!platform::IsReadableString(path)) return general::kInvalidArgument;
  if (!platform::IsReadable(out, 4)) return general::kInvalidArgument;
  // The report is collected in a large buffer and reaches the stream in a few large writes,
  // not in one small write per fault; without the memory, in pieces of the text's own room.
  std::unique_ptr<char[]> room(new (std::nothrow) char[kReportRoom]);
  TextBuffer report(out, room.get(), kReportRoom);
  const int32_t result = RunWithSink(
      client, LoadSource{path, nullptr, 0, nullptr, nullptr}, WriteFaultText, &report);
  report.Flush();
  return result;
}

int32_t DriveExamineFaults(LoadClient& client, const char* path, ZelFaultSink sink,
                           void* context) {
  if (!platform::IsReadableString(path) || !IsCallableSink(sink)) return general::kInvalidArgument;
  return RunWithSink(client, LoadSource{path, nullptr, 0, nullptr, nullptr}, sink, context);
}

int32_t DriveExamineBufferFaults(LoadClient& client, const char* name, const char* data,
                                 uint32_t size, ZelFaultSink sink, void* context) {
  if (!IsUsableBuffer(name, data, size) || !IsCallableSink(sink)) return general::kInvalidArgument;
  return RunWithSink(client, BufferSource(name, data, size), sink, context);
}

}  // namespace zel
