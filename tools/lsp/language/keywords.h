// The words of the configuration files that the language server names, completes and
// explains, with the record values they stand for. The words come from the library's own
// name queries; nothing here repeats its keyword table.
#ifndef ZELCFG_TOOL_LSP_KEYWORDS_H_
#define ZELCFG_TOOL_LSP_KEYWORDS_H_

#include <cstdint>
#include <string>
#include <vector>

#include "zelcfg_toolkit/files/file_kind.h"

namespace zelcfg_tool {

enum class WordClass {
  kLine,        // the first field of a line
  kGroup,       // value: the 16-bit group number
  kSubGroup,    // value: the m_wSubGroup bit (0 for SG_NNN)
  kSwitch,      // ENABLE / DISABLE of a station list's STN line; value 0 / 1
  kKind,        // value: the kind bit of m_dwFlags
  kRedundancy,  // value: the redundancy bits of m_dwFlags
  kUnit,        // value: the HKU number
  kElement,     // value: the element number
};

struct Word {
  std::string name;
  WordClass cls;
  uint32_t value;
};

// The word `text` stands for (case ignored), or null. Line keywords are found only among
// those of `kind`'s lines.
const Word* FindWord(const std::string& text, FileKind kind);

// Every word of one class, in the library's order (line keywords: those of `kind`).
std::vector<const Word*> WordsOf(WordClass cls, FileKind kind);

// "group", "sub-group", "station kind", "redundancy", "unit", "element", ...
const char* WordClassTitle(WordClass cls);

// What an element measures or reports, from the library's element family (for hovers).
const char* ElementFamilyText(uint32_t elementNo);

}  // namespace zelcfg_tool

#endif  // ZELCFG_TOOL_LSP_KEYWORDS_H_
