// The texts of the warning records: one template per warning code and the names of the text
// fields a load cuts, in English and Japanese (Shift-JIS as the library's other texts, and
// UTF-8).
#ifndef ZELCFG_FRAME_WARNING_MESSAGES_H_
#define ZELCFG_FRAME_WARNING_MESSAGES_H_

#include <cstdint>

namespace zel {

// The text fields of the three file classes that keep a limited number of characters.
enum class TextField : int32_t {
  kProjectName, kStnType, kStnName, kComputerName, kEtherHostName, kEtherIpAddress,
  kXnetHostName, kXnetIpAddress, kLogPath, kRemoteText, kInfoText,
  kUnread,  // a text the load reads and throws away: cutting it loses nothing
};

// The printf template of warning `code` (ZEL_WARN_...) in the user's language, as the
// library's bytes or as UTF-8; null for a code without warning. The arguments of each
// template are listed beside the warning codes in the public header.
const char* WarningTemplate(int32_t code, bool utf8);
// The template of ZEL_WARN_TEXT_CUT for a cut that splits a double-byte character: field,
// size, kept text, kept text cut at its last whole character.
const char* TextCutMidCharacterTemplate(bool utf8);

// How a file in a wide encoding (ZEL_WARN_WIDE_ENCODING) was recognised.
enum class Evidence : int32_t { kByteOrderMark, kZeroBytes };
// Its words in the user's language, for the template's second argument.
const char* EvidenceName(Evidence evidence, bool utf8);

// The name of a text field in the user's language, starting a sentence.
const char* TextFieldName(TextField field, bool utf8);

}  // namespace zel

#endif  // ZELCFG_FRAME_WARNING_MESSAGES_H_
