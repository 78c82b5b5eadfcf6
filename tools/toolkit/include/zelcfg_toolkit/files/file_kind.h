// Telling the three configuration files apart by their content.
#ifndef ZELCFG_TOOL_FILE_KIND_H_
#define ZELCFG_TOOL_FILE_KIND_H_

#include <cstddef>
#include <string>

namespace zelcfg_tool {

enum class FileKind { kUnknown, kTarget, kStations, kTypes };

// Recognises the kind of a configuration file from its bytes, fed in blocks of any size: the
// answer depends on the bytes only, never on where the blocks split. It reads the first 512
// bytes of each line only and keeps no more, so its memory does not grow with the file or its
// lines; it is done (Decided) at the end of the first line with a station list cue, or at a
// NUL byte before it.
class KindScanner {
 public:
  void Feed(const char* data, size_t size);
  // True when no later byte can change the answer: the rest need not be read.
  bool Decided() const { return decided_; }
  // True when a NUL byte came before the end of the first line with a station list cue: the
  // kind is then unknown, whatever follows.
  bool SawNul() const { return hasNul_; }
  // The kind after the last block, by the rules of DetectFileKind.
  FileKind Finish();

 private:
  // The cues of a line are read in its first bytes; a longer line is read no further.
  static constexpr size_t kLineHead = 512;
  // The lines of `size` bytes at `data`, none of them a NUL byte.
  void ReadLines(const char* data, size_t size);
  void NoteLine(const char* text, size_t length);

  std::string head_;       // the head of a line that began in an earlier block
  bool lineOpen_ = false;  // head_ holds a line whose end is still to come
  // What the lines so far say.
  bool stations_ = false;  // a line only a station list has
  bool target_ = false;    // a line a station type file never has
  bool types_ = false;     // an STN line of the station type form
  bool hasNul_ = false;
  bool decided_ = false;
};

// Recognises the kind of a configuration file from its bytes. Lines end at LF, as the library
// reads them (a CR ends what is read of a line: CR LF line ends). The line forms decide:
//  - a station list has CMNT lines, STN lines whose fifth field is ENABLE or DISABLE (the
//    monitoring attributes come first) and an INFO line of more than ten fields;
//  - a target station file has STN lines with the group keyword in the sixth field, or the
//    header lines (INFO, PROJECT, LOG, REMOTE) and TBC/STNI lines, none of which a station
//    type file has;
//  - a station type file has STN lines with the group keyword in the fourth field and
//    nothing else.
// A station list cue wins over a target cue, and a target cue over a station type cue, so a
// faulty file is still recognised by the lines that are right. kUnknown for a file with a NUL
// byte before any station list cue (in an earlier line, or in the line of the cue itself up
// to its LF) or without any of these cues (an empty or comment-only file included); a NUL
// byte after the line of the first station list cue changes nothing.
FileKind DetectFileKind(const std::string& content);

// The kind named on the command line ("target", "stations", "types"); kUnknown otherwise.
FileKind ParseFileKind(const std::string& word);

// "target station file", "station list file", "station type file".
const char* FileKindTitle(FileKind kind);
// "target", "stations", "types": the word of --kind and of the JSON output.
const char* FileKindWord(FileKind kind);

// The kind of the file at `path` with content `content`: `forced` when it is not kUnknown,
// else the detected one. Throws ToolError when it cannot be told.
FileKind ResolveFileKind(const std::string& path, const std::string& content, FileKind forced);
// `kind`, or ToolError for the file at `path` when it is kUnknown.
FileKind RequireKnownKind(const std::string& path, FileKind kind);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_FILE_KIND_H_
