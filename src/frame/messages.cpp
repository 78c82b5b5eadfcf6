// The message tables of the result codes. The general table (codes 0 to -15) answers what an
// operation returned; the parse table (codes 0 to -43) names the fault of a line. Each is
// indexed by the negated code. Japanese texts are Shift-JIS (code page 932) byte strings; the
// comment beside each gives the same text as characters.
#include "frame/messages.h"

#include <cstring>

#include "frame/parse_state.h"
#include "frame/result_codes.h"
#include "platform/platform.h"
#include "zelcfg.h"

namespace zel {

namespace {

// Number of general texts, for codes 0 down to -15. A new general code needs this count raised and
// an entry added at the end of all three general tables, or the static_asserts below stop the
// build.
constexpr int32_t kGeneralCount = 16;
// Number of parse texts, for codes 0 down to -43. The two ranges overlap with different meanings:
// -2 is "Invalid argument." in the general table but "Excess Station Configuration." here, so a
// code must be looked up in the table of the family that produced it.
constexpr int32_t kParseCount = 44;
// A Windows language identifier keeps the primary language in its low ten bits and the sublanguage
// in the six above. Masking drops the sublanguage, so the test does not depend on the regional
// variant.
constexpr uint16_t kPrimaryLangMask = 0x3FF;
constexpr uint16_t kPrimaryLangJapanese = 0x11;

// The position of a text is its negated code, so entries may be appended but not reordered or
// removed. The texts are plain ASCII, which lets this one table serve both the Shift-JIS and the
// UTF-8 lookups.
const char* const kGeneralEnglish[] = {
    "Succeeded.",  // 0
    "Memory Allocation Failure.",  // -1
    "Invalid argument.",  // -2
    "A member of the main structure does not posses a expected value.",  // -3
    "File Open failed.",  // -4
    "File Close failed.",  // -5
    "Outside the Index range.",  // -6
    "Element designation invalid.",  // -7
    "Input Format Error.",  // -8
    "GetComputerName() failed.",  // -9
    "Unable to find Target object.",  // -10
    "No more data.",  // -11
    "Insufficient buffer.",  // -12
    "Unable to specify Error.",  // -13
    "Invalid HKU Number.",  // -14
    "Operation cannot be processed in this group.",  // -15
};

// The second byte of a Shift-JIS character can have the value of an ASCII character: the first
// character of entry -3 ends in 0x5C, the backslash. Code that searches or cuts these texts byte
// by byte can therefore hit the middle of a character. A change here has to be repeated in the
// UTF-8 table below, which must hold the same characters.
const char* const kGeneralJapanese[] = {
    "\x90\xB3\x8F\xED\x8F\x49\x97\xB9\x81\x42",  // 0: 正常終了。
    "\x83\x81\x83\x82\x83\x8A\x8A\x6D\x95\xDB\x8E\xB8\x94\x73\x81\x42",  // -1: メモリ確保失敗。
    "\x95\x73\x90\xB3\x82\xC8\x88\xF8\x90\x94\x81\x42",  // -2: 不正な引数。
    "\x8D\x5C\x91\xA2\x91\xCC\x82\xCC\x83\x81\x83\x93\x83\x6F\x82\xAA\x8A\xFA\x91\xD2\x82\xB5\x82\xBD\x92\x6C\x82\xF0\x8E\x9D\x82\xC1\x82\xC4\x82\xA2\x82\xC8\x82\xA2\x81\x42",  // -3: 構造体のメンバが期待した値を持っていない。
    "\x83\x74\x83\x40\x83\x43\x83\x8B\x83\x49\x81\x5B\x83\x76\x83\x93\x8E\xB8\x94\x73\x81\x42",  // -4: ファイルオープン失敗。
    "\x83\x74\x83\x40\x83\x43\x83\x8B\x83\x4E\x83\x8D\x81\x5B\x83\x59\x8E\xB8\x94\x73\x81\x42",  // -5: ファイルクローズ失敗。
    "\x83\x43\x83\x93\x83\x66\x83\x62\x83\x4E\x83\x58\x94\xCD\x88\xCD\x8A\x4F\x81\x42",  // -6: インデックス範囲外。
    "\x83\x47\x83\x8C\x83\x81\x83\x93\x83\x67\x82\xCC\x8E\x77\x92\xE8\x82\xAA\x95\x73\x93\x96\x81\x42",  // -7: エレメントの指定が不当。
    "\x93\xFC\x97\xCD\x83\x74\x83\x40\x83\x43\x83\x8B\x83\x74\x83\x48\x81\x5B\x83\x7D\x83\x62\x83\x67\x83\x47\x83\x89\x81\x5B\x81\x42",  // -8: 入力ファイルフォーマットエラー。
    "GetComputerName()\x8C\xC4\x82\xD1\x8F\x6F\x82\xB5\x8E\xB8\x94\x73\x81\x42",  // -9: GetComputerName()呼び出し失敗。
    "\x96\xDA\x93\x49\x82\xCC\x83\x49\x83\x75\x83\x57\x83\x46\x83\x4E\x83\x67\x82\xAA\x8C\xA9\x82\xC2\x82\xA9\x82\xE7\x82\xC8\x82\xA2\x81\x42",  // -10: 目的のオブジェクトが見つからない。
    "\x82\xB1\x82\xEA\x88\xC8\x8F\xE3\x83\x66\x81\x5B\x83\x5E\x82\xAA\x96\xB3\x82\xA2\x81\x42",  // -11: これ以上データが無い。
    "\x82\xB1\x82\xEA\x88\xC8\x8F\xE3\x83\x6F\x83\x62\x83\x74\x83\x40\x82\xC9\x93\xFC\x82\xE7\x82\xC8\x82\xA2\x81\x42",  // -12: これ以上バッファに入らない。
    "\x93\xC1\x92\xE8\x82\xC5\x82\xAB\x82\xC8\x82\xA2\x83\x47\x83\x89\x81\x5B\x81\x42",  // -13: 特定できないエラー。
    "\x95\x73\x90\xB3\x82\xC8HKU\x94\xD4\x8D\x86\x81\x42",  // -14: 不正なHKU番号。
    "\x82\xB1\x82\xCC\x83\x4F\x83\x8B\x81\x5B\x83\x76\x82\xC5\x8F\x88\x97\x9D\x82\xC5\x82\xAB\x82\xC8\x82\xA2\x91\x80\x8D\xEC\x81\x42",  // -15: このグループで処理できない操作。
};

// The Japanese general texts as UTF-8, beside their Shift-JIS table above.
const char* const kGeneralJapaneseUtf8[] = {
    "正常終了。",  // 0
    "メモリ確保失敗。",  // -1
    "不正な引数。",  // -2
    "構造体のメンバが期待した値を持っていない。",  // -3
    "ファイルオープン失敗。",  // -4
    "ファイルクローズ失敗。",  // -5
    "インデックス範囲外。",  // -6
    "エレメントの指定が不当。",  // -7
    "入力ファイルフォーマットエラー。",  // -8
    "GetComputerName()呼び出し失敗。",  // -9
    "目的のオブジェクトが見つからない。",  // -10
    "これ以上データが無い。",  // -11
    "これ以上バッファに入らない。",  // -12
    "特定できないエラー。",  // -13
    "不正なHKU番号。",  // -14
    "このグループで処理できない操作。",  // -15
};

// Indexed like the general table, with its own meanings for the codes. ParseMessageEnglish reads
// it directly; the other parse lookups reach it through LookUpIn as the English side of both
// encodings.
const char* const kParseEnglish[] = {
    "Succeeded.",  // 0
    "Memory Allocation Failure.",  // -1
    "Excess Station Configuration.",  // -2
    "Wrong Keyword.",  // -3
    "Not a 10 integer number.",  // -4
    "Invalid Main Keyword.",  // -5
    "Invalid Domain Number.",  // -6
    "Invalid Station Number.",  // -7
    "Not a Group keyword.",  // -8
    "Not a Sub-group Keyword.",  // -9
    "Not FCS/BCV/HIS.",  // -10
    "Not DUAL/SINGLE.",  // -11
    "ICS is not possible in this group.",  // -12
    "FCS is not possible in this group.",  // -13
    "BCV is not possible in this group.",  // -14
    "HIS is not possible in this group.",  // -15
    "Wrong DUAL designation.",  // -16
    "Wrong SINGLE designation.",  // -17
    "This Element does not exist in this group.",  // -18
    "This Element does not exist in this sub-group.",  // -19
    "This Element does not exist in this station.",  // -20
    "This Element does not exist in this SINGLE station.",  // -21
    "This Element does not exist in this TBC.",  // -22
    "Unable to find necessary keyword.",  // -23
    "The configuration is being repeated.",  // -24
    "No STN configuration in the TBC.",  // -25
    "The TBC is being repeated.",  // -26
    "Not HKUx/RIOx-y.",  // -27
    "HKU name is inconsistent with group.",  // -28
    "Invalid HKU number.",  // -29
    "Not Element of performance monitor.",  // -30
    "Not an Element.",  // -31
    "Setting Notification inconsistent with group.",  // -32
    "Setting Notification inconsistent with sub-group.",  // -33
    "INFO Line not found.",  // -34
    "The INFO Line is being repeated.",  // -35
    "Cannot process this configuration version.",  // -36
    "Not ENABLE/DISABLE.",  // -37
    "LOG is being repeated.",  // -38
    "Station type ID inconsistent with station type.",  // -39
    "CMNT Line is being repeated.",  // -40
    "REMOTE Line is being repeated.",  // -41
    "PROJECT Line is being repeated.",  // -42
    "PROJECT Line not found.",  // -43
};

// Some literals are split, as in "\xC9" "FCS", because a hex escape takes in every hex digit that
// follows: unsplit, the F and C of FCS would become part of the escape. The same holds before BCV
// and DUAL. ICS, HIS, SINGLE, HKU and TBC start with a letter that is no hex digit and need no
// split.
const char* const kParseJapanese[] = {
    "\x90\xB3\x8F\xED\x8F\x49\x97\xB9\x81\x42",  // 0: 正常終了。
    "\x83\x81\x83\x82\x83\x8A\x8A\x6D\x95\xDB\x8E\xB8\x94\x73\x81\x42",  // -1: メモリ確保失敗。
    "\x83\x58\x83\x65\x81\x5B\x83\x56\x83\x87\x83\x93\x92\xE8\x8B\x60\x82\xAA\x91\xBD\x82\xB7\x82\xAC\x82\xE9\x81\x42",  // -2: ステーション定義が多すぎる。
    "\x83\x4C\x81\x5B\x83\x8F\x81\x5B\x83\x68\x82\xC5\x82\xCD\x82\xC8\x82\xA2\x81\x42",  // -3: キーワードではない。
    "10\x90\x69\x90\xAE\x90\x94\x82\xC5\x82\xCD\x82\xC8\x82\xA2\x81\x42",  // -4: 10進整数ではない。
    "\x95\x73\x90\xB3\x82\xC8\x90\xE6\x93\xAA\x83\x4C\x81\x5B\x83\x8F\x81\x5B\x83\x68\x81\x42",  // -5: 不正な先頭キーワード。
    "\x95\x73\x90\xB3\x82\xC8\x83\x68\x83\x81\x83\x43\x83\x93\x94\xD4\x8D\x86\x81\x42",  // -6: 不正なドメイン番号。
    "\x95\x73\x90\xB3\x82\xC8\x83\x58\x83\x65\x81\x5B\x83\x56\x83\x87\x83\x93\x94\xD4\x8D\x86\x81\x42",  // -7: 不正なステーション番号。
    "\x83\x4F\x83\x8B\x81\x5B\x83\x76\x83\x4C\x81\x5B\x83\x8F\x81\x5B\x83\x68\x82\xC5\x82\xCD\x82\xC8\x82\xA2\x81\x42",  // -8: グループキーワードではない。
    "\x83\x54\x83\x75\x83\x4F\x83\x8B\x81\x5B\x83\x76\x83\x4C\x81\x5B\x83\x8F\x81\x5B\x83\x68\x82\xC5\x82\xCD\x82\xC8\x82\xA2\x81\x42",  // -9: サブグループキーワードではない。
    "FCS/BCV/HIS\x82\xC5\x82\xCD\x82\xC8\x82\xA2\x81\x42",  // -10: FCS/BCV/HISではない。
    "DUAL/SINGLE\x82\xC5\x82\xCD\x82\xC8\x82\xA2\x81\x42",  // -11: DUAL/SINGLEではない。
    "\x82\xB1\x82\xCC\x83\x4F\x83\x8B\x81\x5B\x83\x76\x82\xC9ICS\x82\xCD\x97\x4C\x82\xE8\x93\xBE\x82\xC8\x82\xA2\x81\x42",  // -12: このグループにICSは有り得ない。
    "\x82\xB1\x82\xCC\x83\x4F\x83\x8B\x81\x5B\x83\x76\x82\xC9" "FCS\x82\xCD\x97\x4C\x82\xE8\x93\xBE\x82\xC8\x82\xA2\x81\x42",  // -13: このグループにFCSは有り得ない。
    "\x82\xB1\x82\xCC\x83\x4F\x83\x8B\x81\x5B\x83\x76\x82\xC9" "BCV\x82\xCD\x97\x4C\x82\xE8\x93\xBE\x82\xC8\x82\xA2\x81\x42",  // -14: このグループにBCVは有り得ない。
    "\x82\xB1\x82\xCC\x83\x4F\x83\x8B\x81\x5B\x83\x76\x82\xC9HIS\x82\xCD\x97\x4C\x82\xE8\x93\xBE\x82\xC8\x82\xA2\x81\x42",  // -15: このグループにHISは有り得ない。
    "\x95\x73\x90\xB3\x82\xC8" "DUAL\x82\xCC\x8E\x77\x92\xE8\x81\x42",  // -16: 不正なDUALの指定。
    "\x95\x73\x90\xB3\x82\xC8SINGLE\x82\xCC\x8E\x77\x92\xE8\x81\x42",  // -17: 不正なSINGLEの指定。
    "\x82\xB1\x82\xCC\x83\x4F\x83\x8B\x81\x5B\x83\x76\x82\xC9\x91\xB6\x8D\xDD\x82\xB5\x82\xC8\x82\xA2\x83\x47\x83\x8C\x83\x81\x83\x93\x83\x67\x81\x42",  // -18: このグループに存在しないエレメント。
    "\x82\xB1\x82\xCC\x83\x54\x83\x75\x83\x4F\x83\x8B\x81\x5B\x83\x76\x82\xC9\x91\xB6\x8D\xDD\x82\xB5\x82\xC8\x82\xA2\x83\x47\x83\x8C\x83\x81\x83\x93\x83\x67\x81\x42",  // -19: このサブグループに存在しないエレメント。
    "\x82\xB1\x82\xCC\x83\x58\x83\x65\x81\x5B\x83\x56\x83\x87\x83\x93\x82\xC9\x91\xB6\x8D\xDD\x82\xB5\x82\xC8\x82\xA2\x83\x47\x83\x8C\x83\x81\x83\x93\x83\x67\x81\x42",  // -20: このステーションに存在しないエレメント。
    "SINGLE\x83\x56\x83\x58\x83\x65\x83\x80\x82\xC9\x91\xB6\x8D\xDD\x82\xB5\x82\xC8\x82\xA2\x83\x47\x83\x8C\x83\x81\x83\x93\x83\x67\x81\x42",  // -21: SINGLEシステムに存在しないエレメント。
    "\x82\xB1\x82\xCCTBC\x82\xC9\x91\xB6\x8D\xDD\x82\xB5\x82\xC8\x82\xA2\x83\x47\x83\x8C\x83\x81\x83\x93\x83\x67\x81\x42",  // -22: このTBCに存在しないエレメント。
    "\x95\x4B\x90\x7B\x82\xCC\x83\x4C\x81\x5B\x83\x8F\x81\x5B\x83\x68\x82\xAA\x8C\xA9\x82\xC2\x82\xA9\x82\xE7\x82\xC8\x82\xA2\x81\x42",  // -23: 必須のキーワードが見つからない。
    "\x83\x58\x83\x65\x81\x5B\x83\x56\x83\x87\x83\x93\x92\xE8\x8B\x60\x82\xAA\x8F\x64\x95\xA1\x82\xB5\x82\xC4\x82\xA2\x82\xE9\x81\x42",  // -24: ステーション定義が重複している。
    "STN\x92\xE8\x8B\x60\x82\xCC\x96\xB3\x82\xA2TBC\x92\xE8\x8B\x60\x81\x42",  // -25: STN定義の無いTBC定義。
    "TBC\x92\xE8\x8B\x60\x82\xAA\x8F\x64\x95\xA1\x82\xB5\x82\xC4\x82\xA2\x82\xE9\x81\x42",  // -26: TBC定義が重複している。
    "HKUx/RIOx-y\x82\xC5\x82\xCD\x82\xC8\x82\xA2\x81\x42",  // -27: HKUx/RIOx-yではない。
    "HKU\x83\x66\x83\x6F\x83\x43\x83\x58\x96\xBC\x82\xAA\x83\x4F\x83\x8B\x81\x5B\x83\x76\x82\xC6\x96\xB5\x8F\x82\x81\x42",  // -28: HKUデバイス名がグループと矛盾。
    "\x95\x73\x90\xB3\x82\xC8HKU\x83\x66\x83\x6F\x83\x43\x83\x58\x94\xD4\x8D\x86\x81\x42",  // -29: 不正なHKUデバイス番号。
    "\x90\xAB\x94\x5C\x8A\xC4\x8E\x8B\x83\x47\x83\x8C\x83\x81\x83\x93\x83\x67\x82\xC5\x82\xCD\x82\xC8\x82\xA2\x81\x42",  // -30: 性能監視エレメントではない。
    "\x83\x47\x83\x8C\x83\x81\x83\x93\x83\x67\x82\xC5\x82\xCD\x82\xC8\x82\xA2\x81\x42",  // -31: エレメントではない。
    "\x92\xCA\x92\x6D\x90\xDD\x92\xE8\x82\xAA\x83\x4F\x83\x8B\x81\x5B\x83\x76\x82\xC6\x96\xB5\x8F\x82\x81\x42",  // -32: 通知設定がグループと矛盾。
    "\x92\xCA\x92\x6D\x90\xDD\x92\xE8\x82\xAA\x83\x54\x83\x75\x83\x4F\x83\x8B\x81\x5B\x83\x76\x82\xC6\x96\xB5\x8F\x82\x81\x42",  // -33: 通知設定がサブグループと矛盾。
    "INFO\x8D\x73\x82\xAA\x8C\xA9\x82\xC2\x82\xA9\x82\xE7\x82\xC8\x82\xA2\x81\x42",  // -34: INFO行が見つからない。
    "INFO\x8D\x73\x82\xAA\x8F\x64\x95\xA1\x82\xB5\x82\xC4\x82\xA2\x82\xE9\x81\x42",  // -35: INFO行が重複している。
    "\x82\xB1\x82\xCC\x83\x6F\x81\x5B\x83\x57\x83\x87\x83\x93\x82\xCC\x92\xE8\x8B\x60\x8F\xEE\x95\xF1\x82\xCD\x8F\x88\x97\x9D\x82\xC5\x82\xAB\x82\xC8\x82\xA2\x81\x42",  // -36: このバージョンの定義情報は処理できない。
    "ENABLE/DISABLE\x82\xC5\x82\xCD\x82\xC8\x82\xA2\x81\x42",  // -37: ENABLE/DISABLEではない。
    "LOG\x8D\x73\x82\xAA\x8F\x64\x95\xA1\x82\xB5\x82\xC4\x82\xA2\x82\xE9\x81\x42",  // -38: LOG行が重複している。
    "\x83\x58\x83\x65\x81\x5B\x83\x56\x83\x87\x83\x93\x8C\x5E\x82\xC6\x83\x58\x83\x65\x81\x5B\x83\x56\x83\x87\x83\x93\x8C\x5EID\x82\xAA\x96\xB5\x8F\x82\x81\x42",  // -39: ステーション型とステーション型IDが矛盾。
    "CMNT\x8D\x73\x82\xAA\x8F\x64\x95\xA1\x82\xB5\x82\xC4\x82\xA2\x82\xE9\x81\x42",  // -40: CMNT行が重複している。
    "REMOTE\x8D\x73\x82\xAA\x8F\x64\x95\xA1\x82\xB5\x82\xC4\x82\xA2\x82\xE9\x81\x42",  // -41: REMOTE行が重複している。
    "PROJECT\x8D\x73\x82\xAA\x8F\x64\x95\xA1\x82\xB5\x82\xC4\x82\xA2\x82\xE9\x81\x42",  // -42: PROJECT行が重複している。
    "PROJECT\x8D\x73\x82\xAA\x8C\xA9\x82\xC2\x82\xA9\x82\xE7\x82\xC8\x82\xA2\x81\x42",  // -43: PROJECT行が見つからない。
};

// The Japanese parse texts as UTF-8, for callers that print UTF-8 (the same characters as
// the Shift-JIS table above; a test converts one into the other). The source file is UTF-8
// and the compilers keep its bytes in narrow literals.
const char* const kParseJapaneseUtf8[] = {
    "正常終了。",  // 0
    "メモリ確保失敗。",  // -1
    "ステーション定義が多すぎる。",  // -2
    "キーワードではない。",  // -3
    "10進整数ではない。",  // -4
    "不正な先頭キーワード。",  // -5
    "不正なドメイン番号。",  // -6
    "不正なステーション番号。",  // -7
    "グループキーワードではない。",  // -8
    "サブグループキーワードではない。",  // -9
    "FCS/BCV/HISではない。",  // -10
    "DUAL/SINGLEではない。",  // -11
    "このグループにICSは有り得ない。",  // -12
    "このグループにFCSは有り得ない。",  // -13
    "このグループにBCVは有り得ない。",  // -14
    "このグループにHISは有り得ない。",  // -15
    "不正なDUALの指定。",  // -16
    "不正なSINGLEの指定。",  // -17
    "このグループに存在しないエレメント。",  // -18
    "このサブグループに存在しないエレメント。",  // -19
    "このステーションに存在しないエレメント。",  // -20
    "SINGLEシステムに存在しないエレメント。",  // -21
    "このTBCに存在しないエレメント。",  // -22
    "必須のキーワードが見つからない。",  // -23
    "ステーション定義が重複している。",  // -24
    "STN定義の無いTBC定義。",  // -25
    "TBC定義が重複している。",  // -26
    "HKUx/RIOx-yではない。",  // -27
    "HKUデバイス名がグループと矛盾。",  // -28
    "不正なHKUデバイス番号。",  // -29
    "性能監視エレメントではない。",  // -30
    "エレメントではない。",  // -31
    "通知設定がグループと矛盾。",  // -32
    "通知設定がサブグループと矛盾。",  // -33
    "INFO行が見つからない。",  // -34
    "INFO行が重複している。",  // -35
    "このバージョンの定義情報は処理できない。",  // -36
    "ENABLE/DISABLEではない。",  // -37
    "LOG行が重複している。",  // -38
    "ステーション型とステーション型IDが矛盾。",  // -39
    "CMNT行が重複している。",  // -40
    "REMOTE行が重複している。",  // -41
    "PROJECT行が重複している。",  // -42
    "PROJECT行が見つからない。",  // -43
};

// The arrays take their length from their initializers, so a forgotten entry, or a missing comma
// that joins two literals into one, changes the length and fails here. The order is not checked:
// two swapped texts still compile. The test has to use the arrays themselves, since the lookup
// functions see mere pointers and rely on the count passed along.
static_assert(sizeof kGeneralEnglish / sizeof *kGeneralEnglish == kGeneralCount, "general");
static_assert(sizeof kGeneralJapanese / sizeof *kGeneralJapanese == kGeneralCount, "general");
static_assert(sizeof kGeneralJapaneseUtf8 / sizeof *kGeneralJapaneseUtf8 == kGeneralCount,
              "general");
// These three keep the parse tables equally long, so that an index accepted for one language or
// encoding is valid in the others too.
static_assert(sizeof kParseEnglish / sizeof *kParseEnglish == kParseCount, "parse");
static_assert(sizeof kParseJapanese / sizeof *kParseJapanese == kParseCount, "parse");
static_assert(sizeof kParseJapaneseUtf8 / sizeof *kParseJapaneseUtf8 == kParseCount, "parse");

// The entry of a code in a table of `count` entries, or null when the code is outside it.
const char* LookUpIn(const char* const* english, const char* const* japanese, int32_t count,
                     int32_t code, bool inJapanese) {
  // For a count of 16, code -15 passes while -16 and 1 give null. The test comes before the
  // negation, so the lowest 32-bit value, which has no positive counterpart, is never negated.
  if (code > 0 || code <= -count) return nullptr;
  const int32_t index = -code;
  // One index serves both tables because the static_asserts hold them to the same length.
  return inJapanese ? japanese[index] : english[index];
}

// LookUpIn the user's language.
const char* LookUp(const char* const* english, const char* const* japanese, int32_t count,
                   int32_t code) {
  // The same range test as in LookUpIn, made here first so that a code without a text returns null
  // before the platform is asked for the user's language.
  if (code > 0 || code <= -count) return nullptr;
  // The language is asked for again at each lookup; nothing is remembered between calls.
  return LookUpIn(english, japanese, count, code, IsJapaneseUser() != 0);
}

}  // namespace

// Returns 1 or 0 as an integer rather than a bool, since ZelIsJapaneseUser hands the value on
// unchanged through the exported interface.
int32_t IsJapaneseUser() {
  // Japanese (Japan) is 0x0411: masked with 0x3FF it leaves 0x11, so the result is 1. English
  // (United States) is 0x0409, leaves 0x09 and gives 0.
  return (platform::UserDefaultLangId() & kPrimaryLangMask) == kPrimaryLangJapanese ? 1 : 0;
}

// Picks the language for fault records. While the calling thread's parse state has a sink, the
// flag stored beside that sink decides, whatever the user's language is; without a sink the flag
// is ignored and the user's language counts.
bool RecordsInJapanese() {
  const ParseState& ps = CurrentParseState();
  return ps.m_pfnSink != nullptr ? ps.m_bJapanese : IsJapaneseUser() != 0;
}

// The result points to a constant string that lives as long as the library is loaded: callers
// neither free nor change it. A code above 0 or below -15 gives null, which has to be tested
// before the text is printed.
const char* GeneralMessage(int32_t code) {
  return LookUp(kGeneralEnglish, kGeneralJapanese, kGeneralCount, code);
}

// Pairs the English table with the UTF-8 Japanese one. The language is chosen as in
// GeneralMessage; the two differ in the bytes of the Japanese text.
const char* GeneralMessageUtf8(int32_t code) {
  return LookUp(kGeneralEnglish, kGeneralJapaneseUtf8, kGeneralCount, code);
}

// Takes parse codes, 0 to -43. Code -34 gives the text about the INFO line here, while
// GeneralMessage returns null for it.
const char* ParseMessage(int32_t code) {
  return LookUp(kParseEnglish, kParseJapanese, kParseCount, code);
}

const char* ParseMessageUtf8(int32_t code) {
  return LookUp(kParseEnglish, kParseJapaneseUtf8, kParseCount, code);
}

// The caller states the language, so the user's setting is not consulted. The Japanese text is
// Shift-JIS; ParseMessageUtf8In is the counterpart for UTF-8 output.
const char* ParseMessageIn(int32_t code, bool japanese) {
  return LookUpIn(kParseEnglish, kParseJapanese, kParseCount, code, japanese);
}

const char* ParseMessageUtf8In(int32_t code, bool japanese) {
  return LookUpIn(kParseEnglish, kParseJapaneseUtf8, kParseCount, code, japanese);
}

// Gives the English text whatever the user's language. It reads the table without LookUpIn and so
// needs its own range test, with the same limits: -43 is the last code with a text, -44 gives
// null.
const char* ParseMessageEnglish(int32_t code) {
  if (code > 0 || code <= -kParseCount) return nullptr;
  return kParseEnglish[-code];
}

}  // namespace zel

// Hands out the table's own string, null for an unknown code. ZelQueryErrMsg is the variant that
// copies the text into the caller's buffer.
const char* ZEL_STDCALL ZelErrMsg(int32_t code) { return zel::GeneralMessage(code); }

const char* ZEL_STDCALL ZelParseMsg(int32_t code) { return zel::ParseMessage(code); }

const char* ZEL_STDCALL ZelParseMsgUtf8(int32_t code) { return zel::ParseMessageUtf8(code); }

// Copies a general text, in the user's language and in Shift-JIS when that is Japanese, into a
// buffer of `size` bytes. An unusable buffer or size gives kInvalidArgument, a code without a text
// kTargetNotFound. kOk says that the code has a text; it does not report whether the whole text
// fitted.
int32_t ZEL_STDCALL ZelQueryErrMsg(int32_t code, char* buffer, int32_t size) {
  // A negative size would become a huge capacity for the copy; it is as unusable as 0.
  if (size <= 0 || buffer == nullptr) return zel::general::kInvalidArgument;
  // All `size` bytes are checked before the first write, so `size` must be the real capacity of
  // the buffer and not a generous guess. The cast cannot turn a negative number into a huge one,
  // as the test above has already returned for those.
  if (!zel::platform::IsWritable(buffer, static_cast<size_t>(size)))
    return zel::general::kInvalidArgument;
  // Emptied before the lookup, so a caller that ignores kTargetNotFound finds an empty string and
  // not the text of an earlier call. There is room for the terminator because `size` is at least 1
  // here.
  buffer[0] = '\0';
  // The general table alone is searched: parse code -34 ends as kTargetNotFound, and parse code -3
  // would fetch the unrelated general text of -3.
  const char* text = zel::GeneralMessage(code);
  if (text == nullptr) return zel::general::kTargetNotFound;
  StrSafeCopy(buffer, text, static_cast<uint32_t>(size));
  return zel::general::kOk;
}

int32_t ZEL_STDCALL ZelIsJapaneseUser(void) { return zel::IsJapaneseUser(); }
