// Reading .zelcfg.toml.
#include "project_config.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <toml++/toml.h>

namespace zelplant {
namespace {

namespace fs = std::filesystem;

// Finds the project file that governs a path, turns it into a ProjectConfig and matches files
// against its patterns. FindProjectConfig climbs the folders and passes the text to
// ParseProjectConfig, which checks the key names, fetches the tables and hands each one present to
// its reader. A reader reports a fault through Fail, with its place in the file, and the first
// fault ends the parse. A missing table or key is no fault and leaves the default. KindOfFile then
// uses the parsed patterns through MatchesPattern.
constexpr const char* kKinds[] = {"target", "stations", "types"};

// Gives a place as path:line:column, such as a.toml:3:7.
std::string Place(const std::string& path, const toml::source_region& at) {
  return path + ":" + std::to_string(at.begin.line) + ":" + std::to_string(at.begin.column);
}

// The result is false in every case, so a reader can set the message and leave in one statement.
bool Fail(std::string* error, const std::string& where, const std::string& what) {
  *error = where + ": " + what;
  return false;
}

// The spelling must be exact: "Off" is refused, and *out then keeps its value.
bool ReadSeverity(const std::string& text, RuleSeverity* out) {
  if (text == "off") *out = RuleSeverity::kOff;
  else if (text == "warning") *out = RuleSeverity::kWarning;
  else if (text == "error") *out = RuleSeverity::kError;
  else return false;
  return true;
}

bool ReadRules(const toml::table& rules, const std::string& path, ProjectConfig* out,
               std::string* error) {
  for (const auto& [key, value] : rules) {
    // 0 stands for no code, so the key ZC000 is refused as well.
    const int32_t code = ParseRuleCode(std::string(key.str()));
    const auto* text = value.as_string();
    RuleSeverity severity = RuleSeverity::kDefault;
    if (code == 0) return Fail(error, Place(path, key.source()), "no rule code: " + std::string(key.str()));
    if (text == nullptr || !ReadSeverity(text->get(), &severity))
      return Fail(error, Place(path, value.source()),
                  "rules." + std::string(key.str()) + ": a rule is \"off\", \"warning\" or \"error\"");
    // ZC123 and zc123 are two keys to TOML but one code here, so one overwrites the other.
    out->rules[code] = severity;
  }
  return true;
}

bool ReadKinds(const toml::table& kinds, const std::string& path, ProjectConfig* out,
               std::string* error) {
  for (const auto& [key, value] : kinds) {
    const auto* text = value.as_string();
    bool known = false;
    // text is null for a value that is not a string. Such a value never becomes known, so text can
    // be used freely after the test below.
    for (const char* kind : kKinds) known = known || (text != nullptr && text->get() == kind);
    if (!known)
      return Fail(error, Place(path, value.source()),
                  "kinds.\"" + std::string(key.str()) + "\": a kind is \"target\", \"stations\" or \"types\"");
    // toml++ hands out a table's entries sorted by key, and that is the order in which KindOfFile
    // tries the patterns.
    out->kinds.emplace_back(std::string(key.str()), text->get());
  }
  return true;
}

bool ReadPatterns(const toml::table& table, const char* key, const std::string& path,
                  std::vector<std::string>* out, std::string* error) {
  const toml::node* node = table.get(key);
  const std::string name = std::string("files.") + key + ": ";
  // An absent key leaves the list empty, which WalkFolder takes as its default for include and as
  // no exclusion for exclude.
  if (node == nullptr) return true;
  const auto* list = node->as_array();
  if (list == nullptr) return Fail(error, Place(path, node->source()), name + "a list of patterns is expected");
  for (const toml::node& item : *list) {
    const auto* text = item.as_string();
    if (text == nullptr) return Fail(error, Place(path, item.source()), name + "a pattern is a text");
    out->push_back(text->get());
  }
  return true;
}

// The text of key `key` of the [output] table, one of `choices`.
bool ReadChoice(const toml::table& table, const char* key, const std::string& path,
                std::initializer_list<const char*> choices, std::string* out, std::string* error) {
  const toml::node* node = table.get(key);
  if (node == nullptr) return true;
  const auto* text = node->as_string();
  for (const char* choice : choices) {
    if (text != nullptr && text->get() == choice) {
      *out = choice;
      return true;
    }
  }
  // The message is built from the same choices that were tested, as in: expected "crlf" or "lf".
  std::string list;
  for (const char* choice : choices) list += (list.empty() ? "\"" : " or \"") + std::string(choice) + "\"";
  return Fail(error, Place(path, node->source()), std::string("output.") + key + ": expected " + list);
}

// The path of key `key` of the [plant] table, with the project file's folder `root` before
// it.
bool ReadPlantPath(const toml::table& table, const char* key, const std::string& path,
                   const std::string& root, std::string* out, std::string* error) {
  // The path is joined to root and its dots are folded without touching the disk: root /plant/cfg
  // with ../stn.cfg gives /plant/stn.cfg. An absolute path replaces root, as the / operator of
  // paths defines it.
  const toml::node* node = table.get(key);
  if (node == nullptr) return true;
  const auto* text = node->as_string();
  // An empty text is refused because joined to root it would name the folder itself.
  if (text == nullptr || text->get().empty())
    return Fail(error, Place(path, node->source()),
                std::string("plant.") + key + ": a file's path, relative to the project file, is expected");
  *out = (fs::u8path(root) / fs::u8path(text->get())).lexically_normal().u8string();
  return true;
}

bool ReadPlant(const toml::table& plant, const std::string& path, const std::string& root,
               PlantFiles* out, std::string* error) {
  return ReadPlantPath(plant, "target", path, root, &out->target, error) &&
         ReadPlantPath(plant, "list", path, root, &out->list, error) &&
         ReadPlantPath(plant, "sysrev", path, root, &out->sysrev, error) &&
         ReadPlantPath(plant, "types", path, root, &out->types, error);
}

// Makes a misspelt key a fault instead of ignoring it. It is not used on [rules] and [kinds],
// whose keys are codes and patterns.
bool CheckKeys(const toml::table& table, std::initializer_list<const char*> known,
               const std::string& path, std::string* error) {
  for (const auto& [key, value] : table) {
    bool found = false;
    for (const char* k : known) found = found || key.str() == k;
    if (!found) return Fail(error, Place(path, key.source()), "unknown key " + std::string(key.str()));
  }
  return true;
}

// Tells absent from wrong: a missing name gives true with *out null, a name that is not a table
// gives false.
bool ReadTable(const toml::table& top, const char* name, const std::string& path,
               const toml::table** out, std::string* error) {
  const toml::node* node = top.get(name);
  *out = nullptr;
  if (node == nullptr) return true;
  *out = node->as_table();
  if (*out == nullptr) return Fail(error, Place(path, node->source()), std::string(name) + " is a table");
  return true;
}

}  // namespace

// Takes exactly five characters, ZC in either case and three digits. ZC155 builds up as 1, 15,
// 155.
int32_t ParseRuleCode(const std::string& text) {
  if (text.size() != 5 || (text[0] != 'Z' && text[0] != 'z') || (text[1] != 'C' && text[1] != 'c'))
    return 0;
  int32_t code = 0;
  for (size_t i = 2; i < 5; ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    code = code * 10 + (text[i] - '0');
  }
  return code;
}

bool ParseProjectConfig(const std::string& text, const std::string& path,
                        const std::string& root, ProjectConfig* out, std::string* error) {
  *out = ProjectConfig{};
  out->path = path;
  // KindOfFile and WalkFolder take an empty root as the sign that there is no project file.
  out->root = root;
  toml::table top;
  try {
    top = toml::parse(text, path);
  } catch (const toml::parse_error& e) {
    return Fail(error, Place(path, e.source()), std::string(e.description()));
  }
  if (!CheckKeys(top, {"rules", "kinds", "files", "output", "plant"}, path, error)) return false;
  const toml::table* rules = nullptr;
  const toml::table* kinds = nullptr;
  const toml::table* files = nullptr;
  const toml::table* output = nullptr;
  const toml::table* plant = nullptr;
  if (!ReadTable(top, "rules", path, &rules, error) || !ReadTable(top, "kinds", path, &kinds, error) ||
      !ReadTable(top, "files", path, &files, error) || !ReadTable(top, "output", path, &output, error) ||
      !ReadTable(top, "plant", path, &plant, error))
    return false;
  // A fault from here on leaves the tables read earlier in *out, so the result counts only when
  // true is returned.
  if (rules != nullptr && !ReadRules(*rules, path, out, error)) return false;
  if (kinds != nullptr && !ReadKinds(*kinds, path, out, error)) return false;
  if (files != nullptr) {
    if (!CheckKeys(*files, {"include", "exclude"}, path, error) ||
        !ReadPatterns(*files, "include", path, &out->include, error) ||
        !ReadPatterns(*files, "exclude", path, &out->exclude, error))
      return false;
  }
  if (output != nullptr) {
    if (!CheckKeys(*output, {"line-ends", "encoding"}, path, error) ||
        !ReadChoice(*output, "line-ends", path, {"crlf", "lf"}, &out->lineEnds, error) ||
        !ReadChoice(*output, "encoding", path, {"shift-jis", "utf-8"}, &out->encoding, error))
      return false;
  }
  if (plant != nullptr) {
    if (!CheckKeys(*plant, {"target", "list", "sysrev", "types"}, path, error) ||
        !ReadPlant(*plant, path, root, &out->plant, error))
      return false;
  }
  return true;
}

bool FindProjectConfig(const std::string& file, ProjectConfig* out, std::string* error) {
  *out = ProjectConfig{};
  std::error_code ec;
  fs::path folder = fs::absolute(fs::u8path(file), ec).lexically_normal();
  // A path that does not exist counts as a file, so the search starts in the folder it would lie
  // in. /x/plant/ has no file name, and its parent_path is /x/plant, the folder itself.
  if (!fs::is_directory(fs::u8path(file), ec) || !folder.has_filename())
    folder = folder.parent_path();  // a file's folder; "plant/." is "plant/" by now
  // The nearest project file wins; those in folders above it are not merged in.
  for (;;) {
    const fs::path candidate = folder / kProjectFileName;
    if (fs::is_regular_file(candidate, ec)) {
      std::ifstream in(candidate, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      // An empty file passes this test, since inserting no characters sets the failure on text and
      // not on in.
      if (!in) return Fail(error, candidate.u8string(), "cannot be read");
      return ParseProjectConfig(text.str(), candidate.u8string(), folder.u8string(), out, error);
    }
    // The top folder is its own parent, which ends the climb. The result is true with *out at its
    // defaults.
    if (!folder.has_parent_path() || folder.parent_path() == folder) return true;
    folder = folder.parent_path();
  }
}

bool MatchesPattern(const std::string& pattern, const std::string& relative) {
  // Matches pattern[p...] against relative[r...], backtracking over the wildcards.
  struct Matcher {
    const std::string& pat;
    const std::string& text;
    // Answers for all that is left of both strings: plain characters advance in the loop, while a
    // wildcard tries each length by recursing on the rest of the pattern.
    bool At(size_t p, size_t r) const {
      while (p < pat.size()) {
        if (pat.compare(p, 3, "**/") == 0) {
          for (size_t s = r;; ++s) {  // any folders, none included
            if ((s == r || text[s - 1] == '/') && At(p + 3, s)) return true;
            if (s >= text.size()) return false;
          }
        }
        // A closing ** takes everything left, slashes included. Inside a name, as in a**b, it
        // works as two single stars.
        if (pat.compare(p, 2, "**") == 0 && p + 2 == pat.size()) return true;
        if (pat[p] == '*') {
          for (size_t s = r;; ++s) {
            // Tried before the slash test, so a star can match nothing or end right before a
            // slash, but does not cross one.
            if (At(p + 1, s)) return true;
            if (s >= text.size() || text[s] == '/') return false;
          }
        }
        if (r >= text.size()) return false;
        if (pat[p] == '?' ? text[r] == '/' : pat[p] != text[r]) return false;
        ++p;
        ++r;
      }
      // Both must end together: *.cfg does not match x.cfg.bak.
      return r == text.size();
    }
  };
  return Matcher{pattern, relative}.At(0, 0);
}

std::string KindOfFile(const ProjectConfig& config, const std::string& file) {
  if (config.root.empty()) return "";
  std::error_code ec;
  const fs::path relative =
      fs::relative(fs::absolute(fs::u8path(file), ec), fs::u8path(config.root), ec);
  if (ec) return "";
  // The generic form has forward slashes on every platform, as the matcher expects.
  const std::string text = relative.generic_u8string();
  // The first pattern that matches decides, even if a later one fits too.
  for (const auto& [pattern, kind] : config.kinds) {
    if (MatchesPattern(pattern, text)) return kind;
  }
  return "";
}

}  // namespace zelplant
