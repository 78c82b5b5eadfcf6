// textDocument/semanticTokens/full: the words of a document by their class, so that an
// editor without the grammar highlights them too. The classes are those of the keyword
// lookups (language/keywords.h, over the library's own name queries); where a keyword may
// stand is told by the line layout, so a station named like an element stays a text.
#include <string>
#include <unordered_map>
#include <vector>

#include "handlers/station_handlers.h"
#include "language/keywords.h"
#include "language/line_layout.h"
#include "zelcfg.h"

namespace zelcfg_tool {

namespace {

// The token types, in the order of their names in kTokenNames (the legend).
enum class Token {
  kComment,
  kLineKeyword,
  kNumber,
  kText,
  kGroup,
  kSubGroup,
  kSwitch,
  kKind,
  kRedundancy,
  kUnit,
  kElement,
  kStationType,  // a designation of the station type id table
};

// Standard token types of the protocol, which every theme colours.
const char* const kTokenNames[] = {
    "comment", "keyword", "number",     "string", "namespace", "enum",
    "modifier", "type",   "enumMember", "struct", "property",  "class",
};
static_assert(sizeof(kTokenNames) / sizeof(kTokenNames[0]) ==
                  static_cast<size_t>(Token::kStationType) + 1,
              "a name for every token type");

struct ClassToken {
  WordClass cls;
  Token token;
};

const ClassToken kClassTokens[] = {
    {WordClass::kLine, Token::kLineKeyword}, {WordClass::kGroup, Token::kGroup},
    {WordClass::kSubGroup, Token::kSubGroup}, {WordClass::kSwitch, Token::kSwitch},
    {WordClass::kKind, Token::kKind},         {WordClass::kRedundancy, Token::kRedundancy},
    {WordClass::kUnit, Token::kUnit},         {WordClass::kElement, Token::kElement},
};

// Lines whose value runs to the end of the line, commas included, from field `field` on.
struct RestOfLine {
  const char* keyword;
  FileKind kind;
  size_t field;
};

const RestOfLine kRestOfLine[] = {
    {"PROJECT", FileKind::kTarget, 1},   {"LOG", FileKind::kTarget, 1},
    {"REMOTE", FileKind::kTarget, 1},    {"PROJECT", FileKind::kStations, 1},
    {"CMNT", FileKind::kStations, 1},    {"LOG", FileKind::kStations, 3},
    {"REMOTE", FileKind::kStations, 3},  {"PROJECT", FileKind::kUnknown, 1},
    {"CMNT", FileKind::kUnknown, 1},
};

struct Span {
  size_t begin;
  size_t end;
  Token token;
};

Token TokenOfClass(WordClass cls) {
  for (const ClassToken& c : kClassTokens)
    if (c.cls == cls) return c.token;
  return Token::kText;
}

bool IsDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The words of every class but the line keywords, by name: a file of 4095 stations has some
// hundred thousand fields, too many to hold each against the whole list of words.
std::unordered_map<std::string, WordClass> BuildFieldWords() {
  std::unordered_map<std::string, WordClass> words;
  for (const ClassToken& c : kClassTokens)
    if (c.cls != WordClass::kLine)
      for (const Word* w : WordsOf(c.cls, FileKind::kUnknown)) words.emplace(w->name, w->cls);
  return words;
}

// A keyword field's token; false for a word that is no keyword (its fault says so).
bool KeywordToken(const LineField& f, FieldRole role, Token* out) {
  static const std::unordered_map<std::string, WordClass> words = BuildFieldWords();
  auto it = words.find(UpperText(f.text));
  if (it != words.end()) {
    *out = TokenOfClass(it->second);
    return true;
  }
  int32_t hku = 0;  // HKU0 to HKU3 name the units of stations without unit names
  if (role == FieldRole::kUnit && ZelHkuFromName(f.text.c_str(), &hku) == 0) {
    *out = Token::kUnit;
    return true;
  }
  return false;
}

// A field where no keyword is expected: a number, a designation or a text. While the kind of
// the document is unknown the layout knows no places, and a keyword is taken where it stands.
Token PlainToken(const LineField& f, FileKind kind) {
  if (IsDigits(f.text)) return Token::kNumber;
  if (ZelStnTypeIdValueFromName(f.text.c_str()) != 0) return Token::kStationType;
  Token t;
  if (kind == FileKind::kUnknown && KeywordToken(f, FieldRole::kOther, &t)) return t;
  return Token::kText;
}

// Where the value running to the end of the line starts (the field's index), or 0.
size_t RestOfLineField(const std::string& key, FileKind kind) {
  for (const RestOfLine& r : kRestOfLine)
    if (key == r.keyword && kind == r.kind) return r.field;
  return 0;
}

void AddRestOfLine(const std::string& bytes, const LineField& from, std::vector<Span>* spans) {
  size_t end = bytes.find_last_not_of(" \t");
  if (end != std::string::npos && end + 1 > from.begin)
    spans->push_back({from.begin, end + 1, Token::kText});
}

std::vector<Span> SpansOfLine(const std::string& bytes, FileKind kind) {
  std::vector<Span> spans;
  std::vector<LineField> f = SplitLineFields(bytes);
  if (f.empty()) {
    size_t hash = bytes.find('#');
    if (hash != std::string::npos) spans.push_back({hash, bytes.size(), Token::kComment});
    return spans;
  }
  const Word* key = FindWord(f[0].text, kind);
  if (key == nullptr || key->cls != WordClass::kLine) return spans;
  spans.push_back({f[0].begin, f[0].end, Token::kLineKeyword});
  const size_t rest = RestOfLineField(key->name, kind);
  for (size_t i = 1; i < f.size(); ++i) {
    if (i == rest) {
      AddRestOfLine(bytes, f[i], &spans);
      break;
    }
    if (f[i].text.empty()) continue;
    FieldRole role = RoleOfField(kind, f, i);
    Token t = Token::kText;
    if (role == FieldRole::kOther) {
      t = PlainToken(f[i], kind);
    } else if (!KeywordToken(f[i], role, &t)) {
      continue;
    }
    spans.push_back({f[i].begin, f[i].end, t});
  }
  return spans;
}

// Appends the five numbers of each token, relative to the one before it.
void Encode(const Document& doc, size_t line, const std::vector<Span>& spans, size_t* lastLine,
            uint32_t* lastStart, std::vector<uint32_t>* data) {
  const DocLine& l = doc.lines()[line];
  for (const Span& s : spans) {
    uint32_t start = l.Utf16Column(s.begin);
    uint32_t length = l.Utf16Column(s.end) - start;
    if (length == 0) continue;
    const bool sameLine = line == *lastLine;
    data->insert(data->end(), {static_cast<uint32_t>(line - *lastLine),
                               sameLine ? start - *lastStart : start, length,
                               static_cast<uint32_t>(s.token), 0});
    *lastLine = line;
    *lastStart = start;
  }
}

}  // namespace

json SemanticTokensLegend() {
  json types = json::array();
  for (const char* name : kTokenNames) types.push_back(name);
  return {{"tokenTypes", types}, {"tokenModifiers", json::array()}};
}

json SemanticTokensResult(const Document& doc) {
  std::vector<uint32_t> data;
  size_t lastLine = 0;
  uint32_t lastStart = 0;
  for (size_t i = 0; i < doc.lines().size(); ++i)
    Encode(doc, i, SpansOfLine(doc.lines()[i].bytes, doc.kind()), &lastLine, &lastStart, &data);
  return {{"data", data}};
}

}  // namespace zelcfg_tool
