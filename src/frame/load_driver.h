// The common load driver of the three configuration file classes. Each class brings its line
// handlers and its particulars through a LoadClient; the reading, counting, reporting and
// end-of-file logic is written once here.
#ifndef ZELCFG_FRAME_LOAD_DRIVER_H_
#define ZELCFG_FRAME_LOAD_DRIVER_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "frame/result_codes.h"
#include "platform/file_identity.h"
#include "zelcfg.h"

namespace zel {

struct ParseState;

// Where a load reads from: the file `name`, or the `size` bytes at `data` reported under
// `name`. `stream` is the file once opened (set by the driver); `identity`, when not null,
// receives the identity of the file the driver opened, on Windows without its volume
// (platform::IsSameFileAt tells files apart with it), unknown when it opened none.
struct LoadSource {
  const char* name;
  const char* data;   // null for a file
  size_t size;
  FILE* stream;
  platform::FileIdentity* identity;
};

constexpr int kTempTableSize = 4096;   // record pointers of the temporary table
constexpr int kMaxRecords = 4095;

// What a load reads at most: lines (as the fault report numbers them, a line longer than
// 2047 characters counting once per piece) and bytes. The largest real files (4095 stations
// of 21 units each, every element set, plus the station list's fields) have about 102,000
// lines and 28 MB; a file beyond either bound is refused (-12) rather than read on and on.
constexpr int32_t kMaxLoadLines = 1048576;
constexpr uint64_t kMaxLoadBytes = 256ull * 1024 * 1024;

// What a file class brings to the driver. Internal adapter: the exported classes themselves
// stay plain; each keeps a small LoadClient that forwards to its members.
class LoadClient {
 public:
  // -34 / -43 checks at the end of the file (target station file, station list).
  virtual bool HasEndOfFileChecks() const = 0;
  // Reset the INFO and PROJECT counts at the start of the load.
  virtual bool ResetsHeaderCounts() const = 0;
  // Records go to a temporary table of kTempTableSize pointers, then Pack.
  virtual bool UsesTempTable() const = 0;
  // Empties the object (step 2 and 6 of a load).
  virtual void DiscardContents() = 0;
  // Parses one tokenized line; `table` is the temporary table or null. Returns a parse code;
  // parse::kVersionTooNew (an INFO line newer than this library reads) ends the reading.
  virtual int32_t ParseTokenBuf(TokenItem* tokens, void** table) = 0;
  // Moves the records of the table into the object: 0, or -1 when memory runs out.
  virtual int32_t Pack(void** table) { (void)table; return 0; }
  // Releases one record of the temporary table.
  virtual void ReleaseRecord(void* record) { (void)record; }
  // The line keywords the class reads, one bit per keyword index (for suggestions).
  virtual uint32_t LineKeywords() const { return 0; }

 protected:
  ~LoadClient() = default;
};

// Common start of every ParseTokenBuf: sets the current token to the first token; returns -3
// when entry 0 is not a keyword, otherwise its keyword index through `*keyword` and 0.
int32_t BeginParseTokenBuf(TokenItem* tokens, int32_t* keyword);
// BeginParseTokenBuf with `ps`, the calling thread's parse state, for a caller that hands it
// on to the line's parser.
int32_t BeginParseTokenBuf(ParseState& ps, TokenItem* tokens, int32_t* keyword);

// The per-line loop over an open source.
void LoadCfgInfo(LoadClient& client, const LoadSource& source, void** table);
// One load: resets the parse state, discards, opens (a file), runs the loop, packs or
// discards, releases the table and closes. Returns the parse state's result.
int32_t RawLoad(LoadClient& client, const LoadSource& source, int32_t examine);
int32_t RawLoad(LoadClient& client, const char* path, int32_t examine);
// Load: -2 for an unusable path, else RawLoad(path, 0). With `identity`, the identity of the
// file read goes there, as LoadSource::identity says.
int32_t DriveLoad(LoadClient& client, const char* path,
                  platform::FileIdentity* identity = nullptr);
// Load of a buffer: -2 for an unusable name or buffer, else RawLoad of the buffer.
int32_t DriveLoadBuffer(LoadClient& client, const char* name, const char* data, uint32_t size);
// Examine: a null stream means standard output; -2 for an unusable path or stream. The text
// report's sink is set only for the duration of the load.
int32_t DriveExamine(LoadClient& client, const char* path, FILE* out);
// Examine handing the records to `sink`: -2 for an unusable path or buffer or a null sink.
int32_t DriveExamineFaults(LoadClient& client, const char* path, ZelFaultSink sink,
                           void* context);
int32_t DriveExamineBufferFaults(LoadClient& client, const char* name, const char* data,
                                 uint32_t size, ZelFaultSink sink, void* context);

}  // namespace zel

#endif  // ZELCFG_FRAME_LOAD_DRIVER_H_
