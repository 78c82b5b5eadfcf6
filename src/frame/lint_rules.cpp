// The lint rules of a detailed check: what loads but is plainly wrong for a plant. One row
// per rule: its code, name, summary and help (English, for documentation and tools) and the
// message template in English and Japanese (Shift-JIS bytes as the library's other texts,
// and UTF-8; a test converts one into the other). Every template has the arguments its row
// says: a text first when m_bText, then up to three numbers.
#include "frame/lint_rules.h"

#include "frame/messages.h"

namespace zel {
namespace {

const LintRule kLintRules[] = {
    {{20, "duplicate-station-name",
      "A station name that another station has.",
      "The manager finds a station by its name; two stations with one name make its alarms "
      "and views ambiguous. Give each station its own name, as the control system's project "
      "has it."},
     true,
     "Station name %s is also the name of station %d/%d (line %d).",
     "\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93\x96\xBC%s\x82\xCD\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93%d/%d(%d\x8Ds\x96\xDA)\x82\xCC\x96\xBC\x91O\x82\xC5\x82\xE0\x82\xA0\x82\xE9\x81" "B",
     "ステーション名%sはステーション%d/%d(%d行目)の名前でもある。"},
    {{21, "duplicate-host-name",
      "A host name or computer name that another station has.",
      "Host names and computer names are how the manager reaches a station on its network; a "
      "name used twice sends one station's traffic to the other. Correct the name that was "
      "copied."},
     true,
     "Host name %s is also a host name of station %d/%d (line %d).",
     "\x83z\x83X\x83g\x96\xBC%s\x82\xCD\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93%d/%d(%d\x8Ds\x96\xDA)\x82\xCC\x83z\x83X\x83g\x96\xBC\x82\xC5\x82\xE0\x82\xA0\x82\xE9\x81" "B",
     "ホスト名%sはステーション%d/%d(%d行目)のホスト名でもある。"},
    {{22, "duplicate-ip-address",
      "An IP address that another station has on the same network.",
      "Two stations cannot share an address on one network: one of them is not watched. "
      "Addresses are compared by value, so 10.0.1.01 is 10.0.1.1."},
     true,
     "IP address %s is also an address of station %d/%d (line %d).",
     "IP\x83" "A\x83h\x83\x8C\x83X%s\x82\xCD\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93%d/%d(%d\x8Ds\x96\xDA)\x82\xCC\x83" "A\x83h\x83\x8C\x83X\x82\xC5\x82\xE0\x82\xA0\x82\xE9\x81" "B",
     "IPアドレス%sはステーション%d/%d(%d行目)のアドレスでもある。"},
    {{23, "bad-ip-address",
      "An IP address that is not four numbers 0 to 255 with dots between them.",
      "The file keeps any text as an address, but the manager cannot reach a station at it. "
      "Write the address as the control system's project has it, e.g. 10.0.1.1; leave the "
      "field empty when the station has none."},
     true,
     "%s is not an IP address (four numbers 0 to 255 with dots between them).",
     "%s\x82\xCDIP\x83" "A\x83h\x83\x8C\x83X(0\x82\xA9\x82\xE7" "255\x82\xCC\x8El\x82\xC2\x82\xCC\x90\x94\x82\xF0\x83h\x83" "b\x83g\x82\xC5\x8B\xE6\x90\xD8\x82\xC1\x82\xBD\x82\xE0\x82\xCC)\x82\xC5\x82\xCD\x82\xC8\x82\xA2\x81" "B",
     "%sはIPアドレス(0から255の四つの数をドットで区切ったもの)ではない。"},
    {{24, "repeated-element",
      "An element given twice on one STN or TBC line.",
      "An element is watched once however often it is given; the second one is usually a slip"
      " for another element (ECC_R twice where ECC_L was meant). Remove it or write the "
      "element intended."},
     true,
     "%s is given twice on this line (first at column %d).",
     "%s\x82\xCD\x82\xB1\x82\xCC\x8Ds\x82\xC9\x93\xF1\x93x\x8F\x91\x82\xA9\x82\xEA\x82\xC4\x82\xA2\x82\xE9(\x8D\xC5\x8F\x89\x82\xCD%d\x8C\x85\x96\xDA)\x81" "B",
     "%sはこの行に二度書かれている(最初は%d桁目)。"},
    {{25, "unknown-monitoring-station",
      "A monitoring station that is no station of the station list.",
      "A station whose monitoring station does not exist is watched by nobody. Name a station"
      " of the list (domain and station number), or 0,0 for none."},
     false,
     "The monitoring station %d/%d is no station of this list.",
     "\x8A\xC4\x8E\x8B\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93%d/%d\x82\xCD\x82\xB1\x82\xCC\x83\x8A\x83X\x83g\x82\xCC\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93\x82\xC5\x82\xCD\x82\xC8\x82\xA2\x81" "B",
     "監視ステーション%d/%dはこのリストのステーションではない。"},
    {{26, "unknown-type-designation",
      "A station type designation that is not in the built-in id table.",
      "A designation the table does not know gives the type id 0, which matches no station. "
      "The suggestions are the nearest designations of the table."},
     true,
     "%s is not a station type designation; the type id is 0.",
     "%s\x82\xCD\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93\x8C^\x82\xCC\x8Ew\x92\xE8\x82\xC5\x82\xCD\x82\xC8\x82\xA2\x82\xBD\x82\xDF\x81" "A\x8C^ID\x82\xCD" "0\x82\xC9\x82\xC8\x82\xE9\x81" "B",
     "%sはステーション型の指定ではないため、型IDは0になる。"},
    {{27, "self-monitoring-station",
      "A station that names itself as its monitoring station.",
      "A station cannot watch itself: when it fails nobody reports it. Name the operator "
      "station that watches it, or 0,0 for none."},
     false,
     "The station names itself as its monitoring station.",
     "\x82\xB1\x82\xCC\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93\x82\xCD\x8E\xA9\x95\xAA\x8E\xA9\x90g\x82\xF0\x8A\xC4\x8E\x8B\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93\x82\xC9\x82\xB5\x82\xC4\x82\xA2\x82\xE9\x81" "B",
     "このステーションは自分自身を監視ステーションにしている。"},
    {{28, "disabled-monitoring-station",
      "A monitoring station that is disabled.",
      "A station watched only by a DISABLE station is not watched. Enable the monitoring "
      "station or name another."},
     false,
     "The monitoring station %d/%d is disabled (line %d).",
     "\x8A\xC4\x8E\x8B\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93%d/%d\x82\xCD\x96\xB3\x8C\xF8\x82\xC9\x82\xC8\x82\xC1\x82\xC4\x82\xA2\x82\xE9(%d\x8Ds\x96\xDA)\x81" "B",
     "監視ステーション%d/%dは無効になっている(%d行目)。"},
    {{29, "duplicate-type-name",
      "A station type name defined twice in the station type file.",
      "A station type is found by its name, so only one of the two definitions is ever used. "
      "Remove one or rename it."},
     true,
     "Station type %s is defined already on line %d.",
     "\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93\x8C^%s\x82\xCD%d\x8Ds\x96\xDA\x82\xC5\x8A\xF9\x82\xC9\x92\xE8\x8B`\x82\xB3\x82\xEA\x82\xC4\x82\xA2\x82\xE9\x81" "B",
     "ステーション型%sは%d行目で既に定義されている。"},
    {{30, "station-without-addresses",
      "A station without an STNI line, so with no names or addresses.",
      "Without its STNI line the manager has no host name or IP address to reach the station "
      "by. Add the STNI line with the names and addresses of the control system's project."},
     false,
     "Station %d/%d has no STNI line: it has no names or addresses.",
     "\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93%d/%d\x82\xC9\x82\xCDSTNI\x8Ds\x82\xAA\x96\xB3\x82\xA2\x82\xBD\x82\xDF\x81" "A\x96\xBC\x91O\x82\xE0\x83" "A\x83h\x83\x8C\x83X\x82\xE0\x96\xB3\x82\xA2\x81" "B",
     "ステーション%d/%dにはSTNI行が無いため、名前もアドレスも無い。"},
};

}  // namespace

const LintRule* FindLintRule(int32_t code) {
  for (const LintRule& rule : kLintRules) {
    if (rule.m_Rule.lCode == code) return &rule;
  }
  return nullptr;
}

const LintRule* LintRulesBegin() { return kLintRules; }
const LintRule* LintRulesEnd() { return kLintRules + sizeof kLintRules / sizeof kLintRules[0]; }

const char* LintTemplate(const LintRule& rule, bool utf8) {
  if (IsJapaneseUser() == 0) return rule.m_pszEnglish;
  return utf8 ? rule.m_pszJapaneseUtf8 : rule.m_pszJapanese;
}

}  // namespace zel

const ZELRULE* ZEL_STDCALL ZelWarningRule(int32_t code) {
  const zel::LintRule* rule = zel::FindLintRule(code);
  return rule != nullptr ? &rule->m_Rule : nullptr;
}
