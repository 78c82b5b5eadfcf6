// The message templates of the lint rules of a detailed check (ZEL_WARN_DUPLICATE_STATION_NAME
// and after), in English and Japanese (Shift-JIS bytes as the library's other texts, and
// UTF-8; a test converts one into the other). What each rule means is in the code table
// (ZelCodeInfo). Every template has the arguments its row says: a text first when m_bText,
// then up to three numbers.
#include "frame/lint_rules.h"

#include "frame/messages.h"

namespace zel {
namespace {

const LintRule kLintRules[] = {
    {ZEL_WARN_DUPLICATE_STATION_NAME, true,
     "Station name %s is also the name of station %d/%d (line %d).",
     "\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93\x96\xBC%s\x82\xCD\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93%d/%d(%d\x8Ds\x96\xDA)\x82\xCC\x96\xBC\x91O\x82\xC5\x82\xE0\x82\xA0\x82\xE9\x81" "B",
     "ステーション名%sはステーション%d/%d(%d行目)の名前でもある。"},
    {ZEL_WARN_DUPLICATE_HOST_NAME, true,
     "Host name %s is also a host name of station %d/%d (line %d).",
     "\x83z\x83X\x83g\x96\xBC%s\x82\xCD\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93%d/%d(%d\x8Ds\x96\xDA)\x82\xCC\x83z\x83X\x83g\x96\xBC\x82\xC5\x82\xE0\x82\xA0\x82\xE9\x81" "B",
     "ホスト名%sはステーション%d/%d(%d行目)のホスト名でもある。"},
    {ZEL_WARN_DUPLICATE_IP_ADDRESS, true,
     "IP address %s is also an address of station %d/%d (line %d).",
     "IP\x83" "A\x83h\x83\x8C\x83X%s\x82\xCD\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93%d/%d(%d\x8Ds\x96\xDA)\x82\xCC\x83" "A\x83h\x83\x8C\x83X\x82\xC5\x82\xE0\x82\xA0\x82\xE9\x81" "B",
     "IPアドレス%sはステーション%d/%d(%d行目)のアドレスでもある。"},
    {ZEL_WARN_BAD_IP_ADDRESS, true,
     "%s is not an IP address (four numbers 0 to 255 with dots between them).",
     "%s\x82\xCDIP\x83" "A\x83h\x83\x8C\x83X(0\x82\xA9\x82\xE7" "255\x82\xCC\x8El\x82\xC2\x82\xCC\x90\x94\x82\xF0\x83h\x83" "b\x83g\x82\xC5\x8B\xE6\x90\xD8\x82\xC1\x82\xBD\x82\xE0\x82\xCC)\x82\xC5\x82\xCD\x82\xC8\x82\xA2\x81" "B",
     "%sはIPアドレス(0から255の四つの数をドットで区切ったもの)ではない。"},
    {ZEL_WARN_REPEATED_ELEMENT, true,
     "%s is given twice on this line (first at column %d).",
     "%s\x82\xCD\x82\xB1\x82\xCC\x8Ds\x82\xC9\x93\xF1\x93x\x8F\x91\x82\xA9\x82\xEA\x82\xC4\x82\xA2\x82\xE9(\x8D\xC5\x8F\x89\x82\xCD%d\x8C\x85\x96\xDA)\x81" "B",
     "%sはこの行に二度書かれている(最初は%d桁目)。"},
    {ZEL_WARN_UNKNOWN_MONITOR, false,
     "The monitoring station %d/%d is no station of this list.",
     "\x8A\xC4\x8E\x8B\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93%d/%d\x82\xCD\x82\xB1\x82\xCC\x83\x8A\x83X\x83g\x82\xCC\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93\x82\xC5\x82\xCD\x82\xC8\x82\xA2\x81" "B",
     "監視ステーション%d/%dはこのリストのステーションではない。"},
    {ZEL_WARN_UNKNOWN_DESIGNATION, true,
     "%s is not a station type designation; the type id is 0.",
     "%s\x82\xCD\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93\x8C^\x82\xCC\x8Ew\x92\xE8\x82\xC5\x82\xCD\x82\xC8\x82\xA2\x82\xBD\x82\xDF\x81" "A\x8C^ID\x82\xCD" "0\x82\xC9\x82\xC8\x82\xE9\x81" "B",
     "%sはステーション型の指定ではないため、型IDは0になる。"},
    {ZEL_WARN_SELF_MONITOR, false,
     "The station names itself as its monitoring station.",
     "\x82\xB1\x82\xCC\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93\x82\xCD\x8E\xA9\x95\xAA\x8E\xA9\x90g\x82\xF0\x8A\xC4\x8E\x8B\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93\x82\xC9\x82\xB5\x82\xC4\x82\xA2\x82\xE9\x81" "B",
     "このステーションは自分自身を監視ステーションにしている。"},
    {ZEL_WARN_DISABLED_MONITOR, false,
     "The monitoring station %d/%d is disabled (line %d).",
     "\x8A\xC4\x8E\x8B\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93%d/%d\x82\xCD\x96\xB3\x8C\xF8\x82\xC9\x82\xC8\x82\xC1\x82\xC4\x82\xA2\x82\xE9(%d\x8Ds\x96\xDA)\x81" "B",
     "監視ステーション%d/%dは無効になっている(%d行目)。"},
    {ZEL_WARN_DUPLICATE_TYPE_NAME, true,
     "Station type %s is defined already on line %d.",
     "\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93\x8C^%s\x82\xCD%d\x8Ds\x96\xDA\x82\xC5\x8A\xF9\x82\xC9\x92\xE8\x8B`\x82\xB3\x82\xEA\x82\xC4\x82\xA2\x82\xE9\x81" "B",
     "ステーション型%sは%d行目で既に定義されている。"},
    {ZEL_WARN_NO_ADDRESSES, false,
     "Station %d/%d has no STNI line: it has no names or addresses.",
     "\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93%d/%d\x82\xC9\x82\xCDSTNI\x8Ds\x82\xAA\x96\xB3\x82\xA2\x82\xBD\x82\xDF\x81" "A\x96\xBC\x91O\x82\xE0\x83" "A\x83h\x83\x8C\x83X\x82\xE0\x96\xB3\x82\xA2\x81" "B",
     "ステーション%d/%dにはSTNI行が無いため、名前もアドレスも無い。"},
};

}  // namespace

const LintRule* FindLintRule(int32_t code) {
  for (const LintRule& rule : kLintRules) {
    if (rule.m_lCode == code) return &rule;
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
