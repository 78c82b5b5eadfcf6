// The per-thread record of the load in progress: file name, line number, current line, the
// tokens of that line, the error caret, the report stream and the running result.
#ifndef ZELCFG_FRAME_PARSE_STATE_H_
#define ZELCFG_FRAME_PARSE_STATE_H_

#include <cstdint>
#include <cstdio>

#include "zelcfg.h"

namespace zel {

class FaultLinks;
class PlantLint;
struct RecordLines;
struct UnitSurvivalMemo;

constexpr int kTokenCount = 256;      // 255 fields and the end marker
constexpr int kMaxFields = 255;
constexpr int kLineSize = 2048;       // a line holds at most 2047 characters
constexpr int kPathSize = 260;

struct ParseState {
  TokenItem* m_pTokens;         // kTokenCount entries; null when they could not be had
  int32_t m_lInfoCount;         // INFO lines met in the current load
  int32_t m_lProjectCount;      // PROJECT lines met in the current load
  ZelFaultSink m_pfnSink;       // receives the fault records; set only while Examine runs
  void* m_pSinkContext;         // the sink's context (the report stream of the text sink)
  bool m_bDetailed;             // the sink wants more than the text report: warnings,
                                // UTF-8 messages, suggestions, related lines
  bool m_bJapanese;             // the language of the records, found once per examination
  char m_szFileName[kPathSize];
  int32_t m_lLineNo;            // 1 for the first line
  char m_szLineText[kLineSize]; // the current line without its line end
  int32_t m_lResult;            // faults reported, or a negative general code
  TokenItem* m_pFirstToken;
  TokenItem* m_pCurToken;       // the error caret
  char* m_pSplitPos;            // where SplitField continues
  char* m_pWorkLine;            // the working copy the tokens point into (for their columns)
  const char* m_pWorkLineEnd;   // its terminator: a token's column needs no strlen of the line
  // What the line parsers tell the fault records beyond the caret; reset for every line and
  // read only for a detailed sink.
  int32_t m_lRelatedLine;       // a line the next fault refers to, 0 for none
  int32_t m_lRelatedKind;       // ZEL_RELATED_...
  uint32_t m_dwExpectedClasses; // keyword classes valid under the caret (bit per class)
  uint32_t m_dwLineKeywords;    // the line keywords of the file class (bit per index)
  // What a detailed check's parser found of the keywords of the current line, for the lint's
  // repeated elements: the first field of those it read, to the end of the line (null when
  // it read no whole line), and whether an element keyword may come twice among them.
  const TokenItem* m_pKeywordsReadFrom;
  bool m_bElementKeywordAgain;
  FaultLinks* m_pLinks;         // the lines of the stations read so far; null unless detailed
  PlantLint* m_pLint;           // the lint rules' record of the file; null unless detailed
  RecordLines* m_pRecordLines;  // the sink of a LoadWithLines; null otherwise
  UnitSurvivalMemo* m_pSurvivals; // the thread's remembered save survival of units, found
                                // once per thread rather than once per line; null before
  bool m_bSplitLine;            // the last piece read was cut from a longer line
  // m_szLineText is still to be copied from the working copy (m_pWorkLine to
  // m_pWorkLineEnd, its commas perhaps cut to zero bytes): a load that shows no line copies
  // the text of a line only when a line handler asks for it (LineText).
  bool m_bLineTextPending;
};

// The calling thread's parse state, created zero-filled on first use with its token array.
// m_pTokens stays null when the array cannot be allocated (a load then fails with -1); the
// allocation is tried again on the next call. The array is released when the thread ends.
ParseState& CurrentParseState();

// Thrown by value inside the load driver to end the reading of a file (a version too new, a
// header line missing at the end) and caught there; never thrown by a line handler.
struct ZelCfgErr {
  int32_t m_lCode;
};

}  // namespace zel

#endif  // ZELCFG_FRAME_PARSE_STATE_H_
