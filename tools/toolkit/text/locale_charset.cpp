/*
 * Finds the charset that a locale name gives after its first dot, with known spellings brought to
 * one name and an empty string when there is none.
 */
#include "zelcfg_toolkit/text/locale_charset.h"

namespace zelcfg_tool {

namespace {

// A codeset folded for comparison: lower case, without '-' and '_'.
std::string Folded(const std::string& codeset) {
  std::string folded;
  for (char c : codeset) {
    if (c == '-' || c == '_') continue;
    folded += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return folded;
}

struct KnownCodeset {
  const char* folded;
  const char* charset;
};

// The first column must be in folded form, or it never matches.
const KnownCodeset kKnownCodesets[] = {
    {"utf8", "UTF-8"},   {"sjis", "CP932"},    {"shiftjis", "CP932"},
    {"cp932", "CP932"},  {"windows31j", "CP932"}, {"eucjp", "EUC-JP"},
    {"ujis", "EUC-JP"},
};

}  // namespace

std::string CharsetOfLocaleName(const std::string& name) {
  const size_t dot = name.find('.');
  if (dot == std::string::npos) return std::string();
  // For ja_JP.eucJP@x, dot is 5 and at is 11, so 5 characters are taken: eucJP, which gives
  // EUC-JP.
  const size_t at = name.find('@', dot);
  const std::string codeset =
      name.substr(dot + 1, at == std::string::npos ? std::string::npos : at - dot - 1);
  if (codeset.empty()) return std::string();
  const std::string folded = Folded(codeset);
  for (const KnownCodeset& k : kKnownCodesets)
    if (folded == k.folded) return k.charset;
  // An unlisted codeset keeps its own spelling, not the folded one.
  return codeset;
}

}  // namespace zelcfg_tool
