// Message tables: general result codes (0 to -15) and parse codes (0 to -43), English and
// Japanese (Shift-JIS bytes).
#ifndef ZELCFG_FRAME_MESSAGES_H_
#define ZELCFG_FRAME_MESSAGES_H_

#include <cstdint>

namespace zel {

// 1 when the user's default language is Japanese; evaluated anew at every call.
int32_t IsJapaneseUser();
// Text of a general code in the user's language, or null outside 0 to -15.
const char* GeneralMessage(int32_t code);
// The same text as UTF-8 (English texts are ASCII and the same in both), or null.
const char* GeneralMessageUtf8(int32_t code);
// Text of a parse code in the user's language, or null outside 0 to -43.
const char* ParseMessage(int32_t code);
// The same text as UTF-8 (English texts are ASCII and the same in both), or null.
const char* ParseMessageUtf8(int32_t code);
// The English text of a parse code whatever the user's language, or null outside 0 to -43.
const char* ParseMessageEnglish(int32_t code);

}  // namespace zel

#endif  // ZELCFG_FRAME_MESSAGES_H_
