// Telling the three configuration files apart by their content.
#ifndef ZELCFG_TOOL_FILE_KIND_H_
#define ZELCFG_TOOL_FILE_KIND_H_

#include <string>

namespace zelcfg_tool {

enum class FileKind { kUnknown, kTarget, kStations, kTypes };

// Recognises the kind of a configuration file from its bytes. The line forms decide:
//  - a station list has CMNT lines, STN lines whose fifth field is ENABLE or DISABLE (the
//    monitoring attributes come first) and an INFO line of more than ten fields;
//  - a target station file has STN lines with the group keyword in the sixth field, or the
//    header lines (INFO, PROJECT, LOG, REMOTE) and TBC/STNI lines, none of which a station
//    type file has;
//  - a station type file has STN lines with the group keyword in the fourth field and
//    nothing else.
// A station list cue wins over a target cue, and a target cue over a station type cue, so a
// faulty file is still recognised by the lines that are right. kUnknown for a file with NUL
// bytes or without any of these cues (an empty or comment-only file included).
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

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_FILE_KIND_H_
