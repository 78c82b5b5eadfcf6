// The warning texts. Each warning has a template with the same arguments in the same order
// in both languages. The Japanese texts are kept twice, as Shift-JIS bytes (what the library
// prints elsewhere) and as UTF-8 (this source file is UTF-8 and the compilers keep its bytes
// in narrow literals); a test converts one into the other.
#include "frame/warning_messages.h"

#include "frame/messages.h"

namespace zel {
namespace {

// Sizes the three template tables and bounds the codes that WarningTemplate accepts. A new warning
// needs this count raised and an entry at the same place in each table: a table left one entry
// short still compiles, and its last slot is a null pointer.
constexpr int32_t kWarningCount = 11;  // codes 1 to 11
// The number of TextField values before kUnread. kUnread is therefore 11 itself, the first index
// without a name. That it equals kWarningCount is a coincidence; the two change separately.
constexpr int32_t kFieldCount = 11;

// Entry i belongs to code i + 1. Adjacent literals join into one string, so only a comma ends an
// entry; a comma lost between two entries would merge them and move every later text to the wrong
// code.
const char* const kTemplatesEnglish[kWarningCount] = {
    "%s is longer than %d bytes; \"%s\" is kept.",  // 1 text cut: field, size, kept
    "%s is accepted, but Save does not write it back.",  // 2 not saved: element
    // 3 unit not kept: unit
    "%s is accepted, but after a save and a load the station no longer has this unit.",
    "The fields from here to the end of the line are ignored.",  // 4
    "The line is longer than %d characters; the rest is read as a line of its own.",  // 5
    "The number %s is read as %d.",  // 6 number changed: text, value
    "This line replaces the value of line %d.",  // 7 value replaced: line
    "%s of this line is not used; the station keeps \"%s\".",  // 8 not used: field, kept
    // 9 UTF-8 byte-order mark
    "The file starts with a UTF-8 byte-order mark (EF BB BF), which is not part of the first "
    "line's keyword. Save the file as Shift-JIS (code page 932) without a byte-order mark, or "
    "run `zelcfg fmt --from-encoding utf-8 -i FILE`.",
    // 10 wide encoding: encoding, evidence
    "The file is %s (%s), not Shift-JIS, so its lines cannot be read. Save the file as "
    "Shift-JIS (code page 932).",
    // 11 UTF-8 text
    "This text is UTF-8, not Shift-JIS: the file seems to have been saved as UTF-8, and its "
    "Japanese texts are read as other characters. Save the file as Shift-JIS (code page 932), "
    "or run `zelcfg fmt --from-encoding utf-8 -i FILE`.",
};

// A hex escape takes in every hex digit that follows it, so a literal is closed and reopened where
// the next byte is written as 0-9, A-F or a-f: "\x83" "C" is the two bytes 83 43, while "\x83C"
// would be a single escape too large for a char. A letter such as the o in "\x83o" needs no break.
// The second byte of a Shift-JIS character is 0x40 or higher, so none can be taken for a "%" by
// printf.
const char* const kTemplatesJapanese[kWarningCount] = {
    "%s\x82\xAA%d\x83o\x83" "C\x83g\x82\xF0\x92\xB4\x82\xA6\x82\xC4\x82\xA2\x82\xE9\x82\xBD\x82\xDF\x81" "A\"%s\"\x82\xBE\x82\xAF\x82\xAA\x8E" "c\x82\xE9\x81" "B",  // %sが%dバイトを超えているため、"%s"だけが残る。
    "%s\x82\xCD\x8E\xF3\x82\xAF\x95t\x82\xAF\x82\xE7\x82\xEA\x82\xE9\x82\xAA\x81" "A\x95\xDB\x91\xB6\x8E\x9E\x82\xC9\x8F\x91\x82\xAB\x8Fo\x82\xB3\x82\xEA\x82\xC8\x82\xA2\x81" "B",  // %sは受け付けられるが、保存時に書き出されない。
    "%s\x82\xCD\x8E\xF3\x82\xAF\x95t\x82\xAF\x82\xE7\x82\xEA\x82\xE9\x82\xAA\x81" "A\x95\xDB\x91\xB6\x82\xB5\x82\xC4\x93\xC7\x82\xDD\x92\xBC\x82\xB7\x82\xC6\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93\x82\xA9\x82\xE7\x82\xB1\x82\xCC\x83\x86\x83j\x83" "b\x83g\x82\xAA\x96\xB3\x82\xAD\x82\xC8\x82\xE9\x81" "B",  // %sは受け付けられるが、保存して読み直すとステーションからこのユニットが無くなる。
    "\x82\xB1\x82\xB1\x82\xA9\x82\xE7\x8Ds\x96\x96\x82\xDC\x82\xC5\x82\xCC\x83t\x83" "B\x81[\x83\x8B\x83h\x82\xCD\x96\xB3\x8E\x8B\x82\xB3\x82\xEA\x82\xE9\x81" "B",  // ここから行末までのフィールドは無視される。
    "\x8Ds\x82\xAA%d\x95\xB6\x8E\x9A\x82\xF0\x92\xB4\x82\xA6\x82\xC4\x82\xA2\x82\xE9\x82\xBD\x82\xDF\x81" "A\x8E" "c\x82\xE8\x82\xCD\x95\xCA\x82\xCC\x8Ds\x82\xC6\x82\xB5\x82\xC4\x93\xC7\x82\xDC\x82\xEA\x82\xE9\x81" "B",  // 行が%d文字を超えているため、残りは別の行として読まれる。
    "\x90\x94\x92l%s\x82\xCD%d\x82\xC6\x82\xB5\x82\xC4\x93\xC7\x82\xDC\x82\xEA\x82\xE9\x81" "B",  // 数値%sは%dとして読まれる。
    "\x82\xB1\x82\xCC\x8Ds\x82\xCD%d\x8Ds\x96\xDA\x82\xCC\x92l\x82\xF0\x92u\x82\xAB\x8A\xB7\x82\xA6\x82\xE9\x81" "B",  // この行は%d行目の値を置き換える。
    "\x82\xB1\x82\xCC\x8Ds\x82\xCC%s\x82\xCD\x8Eg\x82\xED\x82\xEA\x82\xB8\x81" "A\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93\x82\xC9\x82\xCD\"%s\"\x82\xAA\x8E" "c\x82\xE9\x81" "B",  // この行の%sは使われず、ステーションには"%s"が残る。
    "\x83t\x83@\x83" "C\x83\x8B\x82\xCC\x90\xE6\x93\xAA\x82\xC9UTF-8\x82\xCC\x83o\x83" "C\x83g\x8F\x87\x83}\x81[\x83N\x81iEF BB BF\x81j\x82\xAA\x82\xA0\x82\xE8\x81" "A\x8D\xC5\x8F\x89\x82\xCC\x8Ds\x82\xCC\x83L\x81[\x83\x8F\x81[\x83h\x82\xAA\x93\xC7\x82\xDF\x82\xC8\x82\xA2\x81" "B\x83o\x83" "C\x83g\x8F\x87\x83}\x81[\x83N\x82\xC8\x82\xB5\x82\xCCShift-JIS\x81i\x83R\x81[\x83h\x83y\x81[\x83W932\x81j\x82\xC5\x95\xDB\x91\xB6\x82\xB5\x92\xBC\x82\xB7\x82\xA9\x81" "A`zelcfg fmt --from-encoding utf-8 -i FILE`\x82\xF0\x8E\xC0\x8Ds\x82\xB7\x82\xE9\x81" "B",  // ファイルの先頭にUTF-8のバイト順マーク（EF BB BF）があり、最初の行のキーワードが読めない。バイト順マークなしのShift-JIS（コードページ932）で保存し直すか、`zelcfg fmt --from-encoding utf-8 -i FILE`を実行する。
    "\x83t\x83@\x83" "C\x83\x8B\x82\xCD%s\x81i%s\x81j\x82\xC5\x81" "AShift-JIS\x82\xC5\x82\xCD\x82\xC8\x82\xA2\x82\xBD\x82\xDF\x81" "A\x8Ds\x82\xF0\x93\xC7\x82\xDF\x82\xC8\x82\xA2\x81" "BShift-JIS\x81i\x83R\x81[\x83h\x83y\x81[\x83W932\x81j\x82\xC5\x95\xDB\x91\xB6\x82\xB5\x92\xBC\x82\xB7\x81" "B",  // ファイルは%s（%s）で、Shift-JISではないため、行を読めない。Shift-JIS（コードページ932）で保存し直す。
    "\x82\xB1\x82\xCC\x83" "e\x83L\x83X\x83g\x82\xCDShift-JIS\x82\xC5\x82\xCD\x82\xC8\x82\xADUTF-8\x82\xC5\x82\xA0\x82\xE9\x81" "B\x83t\x83@\x83" "C\x83\x8B\x82\xAAUTF-8\x82\xC5\x95\xDB\x91\xB6\x82\xB3\x82\xEA\x82\xBD\x82\xBD\x82\xDF\x81" "A\x93\xFA\x96{\x8C\xEA\x82\xCC\x83" "e\x83L\x83X\x83g\x82\xAA\x95\xCA\x82\xCC\x95\xB6\x8E\x9A\x82\xC6\x82\xB5\x82\xC4\x93\xC7\x82\xDC\x82\xEA\x82\xE9\x81" "BShift-JIS\x81i\x83R\x81[\x83h\x83y\x81[\x83W932\x81j\x82\xC5\x95\xDB\x91\xB6\x82\xB5\x92\xBC\x82\xB7\x82\xA9\x81" "A`zelcfg fmt --from-encoding utf-8 -i FILE`\x82\xF0\x8E\xC0\x8Ds\x82\xB7\x82\xE9\x81" "B",  // このテキストはShift-JISではなくUTF-8である。ファイルがUTF-8で保存されたため、日本語のテキストが別の文字として読まれる。Shift-JIS（コードページ932）で保存し直すか、`zelcfg fmt --from-encoding utf-8 -i FILE`を実行する。
};

// The conversions carry no argument positions, so each sentence is worded to use its arguments in
// the English order: code 1 takes a string, a number and a string here too. A rewording that swaps
// them would make printf read an argument as the wrong type.
const char* const kTemplatesJapaneseUtf8[kWarningCount] = {
    "%sが%dバイトを超えているため、\"%s\"だけが残る。",
    "%sは受け付けられるが、保存時に書き出されない。",
    "%sは受け付けられるが、保存して読み直すとステーションからこのユニットが無くなる。",
    "ここから行末までのフィールドは無視される。",
    "行が%d文字を超えているため、残りは別の行として読まれる。",
    "数値%sは%dとして読まれる。",
    "この行は%d行目の値を置き換える。",
    "この行の%sは使われず、ステーションには\"%s\"が残る。",
    "ファイルの先頭にUTF-8のバイト順マーク（EF BB BF）があり、最初の行のキーワードが読めない。"
    "バイト順マークなしのShift-JIS（コードページ932）で保存し直すか、"
    "`zelcfg fmt --from-encoding utf-8 -i FILE`を実行する。",
    "ファイルは%s（%s）で、Shift-JISではないため、行を読めない。Shift-JIS（コードページ932）で"
    "保存し直す。",
    "このテキストはShift-JISではなくUTF-8である。ファイルがUTF-8で保存されたため、日本語のテキスト"
    "が別の文字として読まれる。Shift-JIS（コードページ932）で保存し直すか、"
    "`zelcfg fmt --from-encoding utf-8 -i FILE`を実行する。",
};

// The text-cut warning when the cut splits a double-byte character: field, size, kept, kept
// at the last whole character.
const char* const kCutMidCharacter[3] = {
    "%s is longer than %d bytes; \"%s\" is kept, which ends in the first byte of a "
    "double-byte character (cut at the last whole character: \"%s\").",
    "%s\x82\xAA%d\x83o\x83" "C\x83g\x82\xF0\x92\xB4\x82\xA6\x82\xC4\x82\xA2\x82\xE9\x82\xBD\x82\xDF\x81" "A\"%s\"\x82\xBE\x82\xAF\x82\xAA\x8E" "c\x82\xE9\x82\xAA\x81" "A\x82\xB1\x82\xEA\x82\xCD" "2\x83o\x83" "C\x83g\x95\xB6\x8E\x9A\x82\xCC" "1\x83o\x83" "C\x83g\x96\xDA\x82\xC5\x8FI\x82\xED\x82\xE9\x81i\x8D\xC5\x8C\xE3\x82\xCC\x8A\xAE\x91S\x82\xC8\x95\xB6\x8E\x9A\x82\xC5\x90\xD8\x82\xE9\x82\xC6\"%s\"\x81j\x81" "B",  // %sが%dバイトを超えているため、"%s"だけが残るが、これは2バイト文字の1バイト目で終わる（最後の完全な文字で切ると"%s"）。
    "%sが%dバイトを超えているため、\"%s\"だけが残るが、これは2バイト文字の1バイト目で終わる"
    "（最後の完全な文字で切ると\"%s\"）。",
};

// How a wide encoding was recognised, in the order of Evidence.
const char* const kEvidenceEnglish[2] = {
    "it starts with the byte-order mark of that encoding",
    "zero bytes stand between its characters",
};
// Indexed by the value of Evidence: 0 for the byte-order mark, 1 for the zero bytes. The phrase
// goes between the parentheses of template 10, so it has no full stop.
const char* const kEvidenceJapanese[2] = {
    "\x82\xBB\x82\xCC\x95\x84\x8D\x86\x89\xBB\x82\xCC\x83o\x83" "C\x83g\x8F\x87\x83}\x81[\x83N\x82\xC5\x8En\x82\xDC\x82\xE9",  // その符号化のバイト順マークで始まる
    "\x95\xB6\x8E\x9A\x82\xCC\x8A\xD4\x82\xC9\x83[\x83\x8D\x82\xCC\x83o\x83" "C\x83g\x82\xAA\x82\xA0\x82\xE9",  // 文字の間にゼロのバイトがある
};
// Goes with the UTF-8 form of template 10. A caller has to pass the same `utf8` for the template
// and for the words put into it, or one message would hold two encodings.
const char* const kEvidenceJapaneseUtf8[2] = {
    "その符号化のバイト順マークで始まる",
    "文字の間にゼロのバイトがある",
};

// In the order of TextField.
const char* const kFieldsEnglish[kFieldCount] = {
    "The project name", "The station type", "The station name", "The computer name",
    "The Ethernet host name", "The Ethernet IP address", "The control network host name",
    "The control network IP address", "The log path", "The remote text", "The INFO text",
};

// In the order of TextField, like the English names. The literals are split by the same hex digit
// rule as the templates: "e" and "b" after an escape need a new literal, "X" and "^" do not.
const char* const kFieldsJapanese[kFieldCount] = {
    "\x83v\x83\x8D\x83W\x83" "F\x83N\x83g\x96\xBC",  // プロジェクト名
    "\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93\x8C^",  // ステーション型
    "\x83X\x83" "e\x81[\x83V\x83\x87\x83\x93\x96\xBC",  // ステーション名
    "\x83R\x83\x93\x83s\x83\x85\x81[\x83^\x96\xBC",  // コンピュータ名
    "\x83" "C\x81[\x83T\x83l\x83" "b\x83g\x83z\x83X\x83g\x96\xBC",  // イーサネットホスト名
    "\x83" "C\x81[\x83T\x83l\x83" "b\x83gIP\x83" "A\x83h\x83\x8C\x83X",  // イーサネットIPアドレス
    "\x90\xA7\x8C\xE4\x83l\x83" "b\x83g\x83\x8F\x81[\x83N\x83z\x83X\x83g\x96\xBC",  // 制御ネットワークホスト名
    "\x90\xA7\x8C\xE4\x83l\x83" "b\x83g\x83\x8F\x81[\x83NIP\x83" "A\x83h\x83\x8C\x83X",  // 制御ネットワークIPアドレス
    "\x83\x8D\x83O\x83p\x83X",  // ログパス
    "\x83\x8A\x83\x82\x81[\x83g\x83" "e\x83L\x83X\x83g",  // リモートテキスト
    "INFO\x83" "e\x83L\x83X\x83g",  // INFOテキスト
};

// A name left out in the middle would shift the later ones by a place and leave a null pointer at
// the end, so a new field goes into all three name tables at the position of its enumerator.
const char* const kFieldsJapaneseUtf8[kFieldCount] = {
    "プロジェクト名", "ステーション型", "ステーション名", "コンピュータ名",
    "イーサネットホスト名", "イーサネットIPアドレス", "制御ネットワークホスト名",
    "制御ネットワークIPアドレス", "ログパス", "リモートテキスト", "INFOテキスト",
};

// Picks one of three parallel tables and returns its entry at `index`. The index is not tested
// here: callers must pass one that is valid in all three tables. The result points to a string
// literal, which is never freed or written to.
const char* InLanguage(const char* const* english, const char* const* japanese,
                       const char* const* japaneseUtf8, int32_t index, bool utf8) {
  // The language is asked for on every call and not kept here. The English texts are plain ASCII,
  // the same bytes in either encoding, so `utf8` matters only for Japanese.
  if (!RecordsInJapanese()) return english[index];
  return utf8 ? japaneseUtf8[index] : japanese[index];
}

}  // namespace

// The result is a format, not a finished message: the caller supplies the arguments that belong to
// the code, and has to expect null before formatting.
const char* WarningTemplate(int32_t code, bool utf8) {
  // Codes count from 1, so 0, negative codes and 12 or more end here, before the subtraction
  // below; code 1 reads entry 0 and code 11 reads entry 10.
  if (code < 1 || code > kWarningCount) return nullptr;
  return InLanguage(kTemplatesEnglish, kTemplatesJapanese, kTemplatesJapaneseUtf8, code - 1,
                    utf8);
}

// Takes four arguments where template 1 takes three. WarningTemplate(1) does not return this text,
// so the caller chooses between the two and passes the arguments to match.
const char* TextCutMidCharacterTemplate(bool utf8) {
  // The one array serves as three tables of a single entry each, starting at elements 0, 1 and 2
  // (English, Shift-JIS, UTF-8), hence the index 0 for every language.
  return InLanguage(kCutMidCharacter, kCutMidCharacter + 1, kCutMidCharacter + 2, 0, utf8);
}

// Precondition: `evidence` is one of the two enumerators, because its value becomes the index
// without a test.
const char* EvidenceName(Evidence evidence, bool utf8) {
  return InLanguage(kEvidenceEnglish, kEvidenceJapanese, kEvidenceJapaneseUtf8,
                    static_cast<int32_t>(evidence), utf8);
}

// Unlike WarningTemplate, gives an empty string and not null when there is no name, so the result
// can be passed to a "%s" as it is.
const char* TextFieldName(TextField field, bool utf8) {
  const int32_t index = static_cast<int32_t>(field);
  // kUnread has the value 11 and stops here, as does any number outside the enumerators that was
  // cast to TextField; kInfoText, 10, is the last with a name.
  if (index < 0 || index >= kFieldCount) return "";
  return InLanguage(kFieldsEnglish, kFieldsJapanese, kFieldsJapaneseUtf8, index, utf8);
}

}  // namespace zel
