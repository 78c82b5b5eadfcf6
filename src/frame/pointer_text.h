// Pointer values in dumps, written the same way on every build.
#ifndef ZELCFG_FRAME_POINTER_TEXT_H_
#define ZELCFG_FRAME_POINTER_TEXT_H_

namespace zel {

// The hex digits of a pointer and a terminator; a temporary of it lives until the end of the
// statement that formats it.
struct PointerDigits {
  char text[2 * sizeof(void*) + 1];
};

// `p` as upper-case hex digits zero-padded to the width of a pointer (00000000 for null on the
// 32-bit DLL), as the Windows runtime prints "%p". C libraries differ ("(nil)", lower case),
// so dumps format pointers through this to read alike on both builds.
PointerDigits PointerText(const void* p);

}  // namespace zel

#endif  // ZELCFG_FRAME_POINTER_TEXT_H_
