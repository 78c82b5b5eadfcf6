# Rebuilds the import library of zelcfg.dll so that callers can link against it.
#
# The DLL exports its standard-call functions under plain names (linked with --kill-at), but a
# compiler calls them by their decorated names (ZelErrMsg@8). The linker's own import library
# lists only the plain names, so this script takes the export list that the linker wrote
# ("ZelErrMsg = ZelErrMsg@8"), keeps the decorated names and has dlltool build an import
# library in which each decorated name imports the plain export.
#   cmake -DDLLTOOL=... -DDEF=... -DDLL_NAME=zelcfg.dll -DIMPORT_LIBRARY=... -P this-file
file(STRINGS "${DEF}" lines)
set(decorated "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^([ \t]*)[^ \t=]+[ \t]*=[ \t]*([^ \t]+)" "\\1\\2" line "${line}")
  string(APPEND decorated "${line}\n")
endforeach()

set(decorated_def "${DEF}.decorated")
file(WRITE "${decorated_def}" "${decorated}")
execute_process(
  COMMAND "${DLLTOOL}" --kill-at --input-def "${decorated_def}" --dllname "${DLL_NAME}"
          --output-lib "${IMPORT_LIBRARY}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dlltool could not build ${IMPORT_LIBRARY}")
endif()
