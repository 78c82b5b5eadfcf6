// Message tables: general result codes (0 to -15) and parse codes (0 to -43), English and
// Japanese (Shift-JIS bytes).
#ifndef ZELCFG_FRAME_MESSAGES_H_
#define ZELCFG_FRAME_MESSAGES_H_

#include <cstdint>

namespace zel {

// 1 when the user's default language is Japanese; evaluated anew at every call.
int32_t IsJapaneseUser();
// Whether the records of the examination running in this thread are in Japanese: found once
// at its start. Outside an examination, IsJapaneseUser.
bool RecordsInJapanese();
// Text of a general code in the user's language, or null outside 0 to -15.
const char* GeneralMessage(int32_t code);
// The same text as UTF-8 (English texts are ASCII and the same in both), or null.
const char* GeneralMessageUtf8(int32_t code);
// Text of a parse code in the user's language, or null outside 0 to -43.
const char* ParseMessage(int32_t code);
// The same text as UTF-8 (English texts are ASCII and the same in both), or null.
const char* ParseMessageUtf8(int32_t code);
// ParseMessage and ParseMessageUtf8 in the language given, for a caller that has found the
// user's language once for many messages.
const char* ParseMessageIn(int32_t code, bool japanese);
const char* ParseMessageUtf8In(int32_t code, bool japanese);
// The English text of a parse code whatever the user's language, or null outside 0 to -43.
const char* ParseMessageEnglish(int32_t code);

}  // namespace zel

#endif  // ZELCFG_FRAME_MESSAGES_H_
