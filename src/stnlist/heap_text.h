// The owned heap texts of the station list: a station's log path and the list's comment.
#ifndef ZELCFG_STNLIST_HEAP_TEXT_H_
#define ZELCFG_STNLIST_HEAP_TEXT_H_

#include <cstddef>
#include <cstdint>

namespace zel {

// True for a null or empty text: the owned texts store both as null.
inline bool IsEmptyText(const char* text) { return text == nullptr || text[0] == '\0'; }

// A heap copy of `text` (length plus one bytes, released with std::free), or null when
// memory runs out.
char* DuplicateText(const char* text);

// A heap copy of `text` without its trailing blanks and tabs (released with std::free), or
// null when memory runs out. For the loaders' texts, readable by construction: no probe.
char* DuplicateTrimmedText(const char* text);

// Replaces the owned text `*field` by a copy of `text` with trailing blanks and tabs removed;
// a null or empty `text` frees the field and leaves it null (a text of blanks only stays an
// empty string). For the loaders, whose texts are the values of lines. Returns 0; -2 when
// `text` is not null but unreadable, and -1 when memory runs out (the field is unchanged in
// both cases).
int32_t ReplaceTrimmedText(char** field, const char* text);

// ReplaceTrimmedText for a setter: the trimmed text must also be one that a line of at most
// `room` characters gives back (IsStorableText at the rest of a line), or -2.
int32_t ReplaceStorableText(char** field, const char* text, size_t room);

// Replaces `*field` by a copy of `source` (null when `source` is null or empty). Returns 0,
// or -1 when memory runs out (the field is unchanged).
int32_t ReplaceWithCopy(char** field, const char* source);

}  // namespace zel

#endif  // ZELCFG_STNLIST_HEAP_TEXT_H_
