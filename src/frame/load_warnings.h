// The warnings of a load: what it keeps silently that a user would want to know. Each is
// handed to a detailed sink only; with any other sink (or none) the calls return at once, so
// the line parsers call them unconditionally where the case can arise.
#ifndef ZELCFG_FRAME_LOAD_WARNINGS_H_
#define ZELCFG_FRAME_LOAD_WARNINGS_H_

#include <cstddef>
#include <cstdint>

#include "frame/tokenizer.h"
#include "frame/warning_messages.h"
#include "zelcfg.h"

namespace zel {

// A text `source` (at field `at` of the current line) was copied into a field that keeps
// `capacity` - 1 characters and holds `kept`: warns when the source, without the trailing
// blanks a load drops anyway, is longer than the field.
void WarnIfTextCut(const TokenItem* at, const char* source, const char* kept,
                   uint32_t capacity, TextField field);
// The element keyword at `at` was accepted, but Save will not write it.
void WarnNotSaved(const TokenItem* at);
// The line gave unit `unit` (its field `at`) of a station its DevMap bit, but a save and a
// load do not give it back.
void WarnUnitNotKept(const TokenItem* at, const char* unit);
// The fields from `at` (a token) or from `rest` (a place in the working copy) on are ignored.
void WarnFieldsIgnored(const TokenItem* at);
void WarnFieldsIgnoredFrom(const char* rest);
// The current line is longer than `length` characters and is read in pieces.
void WarnLineSplit(int32_t length);
// The number field `at` is read as `value`.
void WarnNumberChanged(const TokenItem* at, int32_t value);
// Numbers that a parser keeps as their low 16 bits: warns when `at` does not fit (a number
// too long for 32 bits was read as the largest one, which does not fit either). Inline: a
// detailed check asks it of every number field.
inline void WarnIfNumberCut16(const TokenItem* at) {
  if (at != nullptr && at->m_lKind == kTokNumber && at->m_lValue > 0xFFFF)
    WarnNumberChanged(at, static_cast<uint16_t>(at->m_lValue));
}
// The text field `at` of the current line is not used: the station keeps `kept`.
void WarnValueNotUsed(const TokenItem* at, TextField field, const char* kept);
// The current line (its value at `at`) replaces the value of line `line`.
void WarnValueReplaced(const TokenItem* at, int32_t line);
// The file starts with a UTF-8 byte-order mark (the current line is its first).
void WarnUtf8Bom();
// The file is in the wide encoding `encoding` ("UTF-16LE", ...), known by `evidence`.
void WarnWideEncoding(const char* encoding, Evidence evidence);
// The `length` bytes at the 0-based `column` of the current line are UTF-8 text.
void WarnUtf8Text(int32_t column, size_t length);

}  // namespace zel

#endif  // ZELCFG_FRAME_LOAD_WARNINGS_H_
