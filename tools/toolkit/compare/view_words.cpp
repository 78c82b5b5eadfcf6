/*
 * Supplies the fixed words of the comparison views in English or Japanese, asking the library for
 * the user's language at each call. Words() returns a reference to a constant table, which callers
 * may keep, while ItemTitle looks up the title of one item by its key.
 */
#include "zelcfg_toolkit/compare/view_words.h"

#include "zelcfg.h"

namespace zelcfg_tool {

namespace {

// The entries are matched to the fields of ViewWords by position alone. Two swapped strings would
// still compile and show up under the wrong label, so a new word must go to the same place in both
// tables.
const ViewWords kEnglish = {
    "en",
    "Comparison of two target station files",
    "local",
    "remote",
    "identical",
    "different",
    "file header",
    "station",
    "unit",
    "item",
    "elements",
    "only local",
    "only remote",
    "(empty)",
    "(none)",
    "Summary",
    "verdict",
    "stations compared",
    "stations that differ",
    "Stations that differ",
    "Identical stations",
    "Elements only on the local side are red and struck through (-), elements only on the "
    "remote side green (+).",
};

// One text stands here twice in a row: English tells the row label from the heading by its capital
// letter, which Japanese lacks, but both fields need a value.
const ViewWords kJapanese = {
    "ja",
    "ターゲットステーションファイルの比較",
    "ローカル",
    "リモート",
    "同一",
    "相違あり",
    "ファイルヘッダー",
    "ステーション",
    "ユニット",
    "項目",
    "エレメント",
    "ローカルのみ",
    "リモートのみ",
    "(空)",
    "(なし)",
    "概要",
    "判定",
    "比較したステーション",
    "相違のあるステーション",
    "相違のあるステーション",
    "同一のステーション",
    "ローカルのみのエレメントは赤色・取り消し線 (-)、リモートのみのエレメントは緑色 (+) で示します。",
};

struct ItemTitles {
  // Must equal the key that config_diff.cpp gives the item, letter for letter.
  const char* item;
  const char* english;
  const char* japanese;
};

const ItemTitles kItemTitles[] = {
    {"version", "format version", "フォーマットバージョン"},
    {"projectName", "project name", "プロジェクト名"},
    {"stationCount", "station count", "ステーション数"},
    {"remote", "remote text", "リモートテキスト"},
    {"logPath", "log path", "ログパス"},
    {"stationType", "station type", "ステーションタイプ"},
    {"etherHostName", "Ethernet host name", "Ethernetホスト名"},
    {"etherIpAddress", "Ethernet IP address", "Ethernet IPアドレス"},
    {"xnetHostName", "control network host name", "制御ネットワークホスト名"},
    {"xnetIpAddress", "control network IP address", "制御ネットワークIPアドレス"},
    {"stationTypeId", "station type id", "ステーションタイプID"},
    {"group", "capability group", "能力グループ"},
    {"subGroupEcc", "sub-group ECC", "サブグループ ECC"},
    {"subGroupBus", "sub-group BUS", "サブグループ BUS"},
    {"subGroupCpu", "sub-group CPU", "サブグループ CPU"},
    {"subGroupSmt", "sub-group SMT", "サブグループ SMT"},
    {"subGroupDsk", "sub-group DSK", "サブグループ DSK"},
    {"subGroupMem", "sub-group MEM", "サブグループ MEM"},
    {"kind", "station kind", "ステーション種別"},
    {"redundancy", "redundancy", "冗長構成"},
};

}  // namespace

const ViewWords& Words() { return ZelIsJapaneseUser() != 0 ? kJapanese : kEnglish; }

std::string ItemTitle(const std::string& item) {
  bool japanese = ZelIsJapaneseUser() != 0;
  for (const ItemTitles& t : kItemTitles)
    if (item == t.item) return japanese ? t.japanese : t.english;
  // A key without an entry is returned unchanged, so a new item stays visible before it has a
  // title.
  return item;
}

}  // namespace zelcfg_tool
