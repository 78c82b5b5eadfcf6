# Writes zelcfg.def, the export list of the plain C functions of zelcfg.dll for toolchains
# other than MinGW, and, when llvm-dlltool is given, zelcfg.lib, an import library in the
# format of the Microsoft linker (and lld-link) made from it.
#
# Input is the export list the linker wrote ("ZelErrMsg = ZelErrMsg@4 @7"). The C++ members
# (decorated "_Z..." names) are left out: only g++ callers can use them, through
# libzelcfg.dll.a. Standard-call functions are listed with their argument size ("ZelErrMsg@4"),
# which is the name a 32-bit compiler calls; the import library maps each to the plain name
# the DLL exports (llvm-dlltool --kill-at).
#   cmake -DDEF=... -DPLAIN_DEF=zelcfg.def -DDLL_NAME=zelcfg.dll [-DLLVM_DLLTOOL=...
#         -DIMPORT_LIBRARY=zelcfg.lib] -P this-file
file(STRINGS "${DEF}" lines)
set(plain "LIBRARY ${DLL_NAME}\nEXPORTS\n")
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]+([A-Za-z][A-Za-z0-9_]*)[ \t]*=[ \t]*([A-Za-z][A-Za-z0-9_]*@[0-9]+)")
    string(APPEND plain "  ${CMAKE_MATCH_2}\n")
  elseif(line MATCHES "^[ \t]+([A-Za-z][A-Za-z0-9_]*)[ \t]+@[0-9]+")
    string(APPEND plain "  ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
file(WRITE "${PLAIN_DEF}" "${plain}")

if(LLVM_DLLTOOL)
  execute_process(
    COMMAND "${LLVM_DLLTOOL}" -m i386 -k -d "${PLAIN_DEF}" -D "${DLL_NAME}" -l "${IMPORT_LIBRARY}"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "llvm-dlltool could not build ${IMPORT_LIBRARY}")
  endif()
endif()
