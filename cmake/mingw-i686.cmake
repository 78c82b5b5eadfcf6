# Cross build of the 32-bit Windows DLL with MinGW-w64 (i686). The posix thread model is used
# so that std::thread and thread_local behave as on the native build; the GCC runtime, the C++
# library and winpthread are linked statically, so zelcfg.dll and the test programs need no
# MinGW runtime DLL beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(ZELCFG_MINGW_PREFIX i686-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${ZELCFG_MINGW_PREFIX}-gcc-posix ${ZELCFG_MINGW_PREFIX}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${ZELCFG_MINGW_PREFIX}-g++-posix ${ZELCFG_MINGW_PREFIX}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${ZELCFG_MINGW_PREFIX}-windres)
find_program(CMAKE_OBJDUMP NAMES ${ZELCFG_MINGW_PREFIX}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${ZELCFG_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -static makes the linker take the static archives of libgcc, libstdc++ and winpthread.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")
# The static runtime archives carry debug information of their own; the Release DLL and
# programs, which ship, leave it out (-s): the DLL is less than half the size.
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_RELEASE_INIT "-s")
endforeach()
