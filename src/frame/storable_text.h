// The test of every text a caller hands to a setter of a file's value.
#ifndef ZELCFG_FRAME_STORABLE_TEXT_H_
#define ZELCFG_FRAME_STORABLE_TEXT_H_

namespace zel {

// Whether `text` may become a value of a configuration file: a readable string (the
// platform's probe) without a line feed. An LF would end the value's line when the file is
// saved, and the rest would be read back as a line of its own, so such texts are refused as
// unreadable ones are. A CR alone is an ordinary character of the files (only CR LF and LF
// end a line), so it is kept, as the loaders keep it.
bool IsStorableText(const char* text);

}  // namespace zel

#endif  // ZELCFG_FRAME_STORABLE_TEXT_H_
