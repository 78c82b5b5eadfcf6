#include <cstdio>

#include "support/test_files.h"

namespace zel_test {

// tmpfile is safe here: the file is created with a name of its own and unlinked at once.
std::FILE* OpenScratchStream() { return std::tmpfile(); }

}  // namespace zel_test
